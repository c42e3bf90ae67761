// A Qt generic plugin that drives a running copy of the program from a
// script, as a user would: the test that starts the program from a copied
// folder loads it through QT_QPA_GENERIC_PLUGINS=varneldriver:<script>.
// It knows nothing of the program but the object names of its windows and
// controls, and writes what it saw to <script>.out.
//
// Script lines (one step each, run in order):
//   window NAME        wait until NAME is the active modal window
//   type NAME TEXT     set the text of a text box of that window
//   click NAME         click a button of that window
//   check NAME         check a radio button of that window
//   combo NAME TEXT    choose the list item that ends with TEXT
//   row NAME TEXT      make current the grid row whose first cell is TEXT
//   box                wait for a message box, write "box: <text>", press its first button
//   dump               write the files the process has mapped, and those it has
//                      opened itself ("map: <path>")
//   close NAME         close window NAME
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kTickMs = 20;
constexpr int kStepTimeoutMs = 30000;

class UiDriver : public QObject {
public:
    explicit UiDriver(const QString &script) : out_(script + QStringLiteral(".out"))
    {
        // Descriptors the process was started with belong to whoever started it.
        inherited_ = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
        QFile f(script);
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
                if (!line.trimmed().isEmpty())
                    steps_ << line.trimmed();
        out_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        timer_.setInterval(kTickMs);
        connect(&timer_, &QTimer::timeout, this, &UiDriver::tick);
        timer_.start();
    }

private:
    void write(const QString &line)
    {
        out_.write(line.toUtf8() + '\n');
        out_.flush();
    }

    // The step cannot be done in time: say where, and end the program.
    [[noreturn]] void stuck(const QString &why)
    {
        QWidget *top = QApplication::activeModalWidget();
        write(QStringLiteral("stuck: %1: %2 (active window: %3)")
                  .arg(steps_.value(next_), why, top ? top->objectName() : QStringLiteral("none")));
        std::_Exit(3);
    }

    static QWidget *window(const QString &name)
    {
        QWidget *top = QApplication::activeModalWidget();
        return top && top->isVisible() && top->objectName() == name ? top : nullptr;
    }

    template <typename T> T *control(const QString &name) const
    {
        QWidget *top = QApplication::activeModalWidget();
        return top ? top->findChild<T *>(name) : nullptr;
    }

    // Clicks outside this timer's slot, so the window it opens runs its own
    // modal loop while this driver keeps ticking.
    static void clickLater(QAbstractButton *b)
    {
        QTimer::singleShot(0, b, [b] { b->click(); });
    }

    void dump()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QSet<QString> seen;
        if (maps.open(QIODevice::ReadOnly))
            for (const QByteArray &line : maps.readAll().split('\n')) {
                const int at = line.indexOf('/');
                if (at >= 0)
                    seen.insert(QString::fromLocal8Bit(line.mid(at)));
            }
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
            if (!inherited_.contains(fd))
                seen.insert(QFile::symLinkTarget(fds.filePath(fd)));
        for (const QString &path : seen)
            if (path.startsWith('/'))
                write(QStringLiteral("map: ") + path);
    }

    // One step; false while it must wait.
    bool act(const QString &step)
    {
        const QString verb = step.section(' ', 0, 0);
        const QString name = step.section(' ', 1, 1);
        const QString text = step.section(' ', 2);
        if (verb == QLatin1String("window"))
            return window(name) != nullptr;
        if (verb == QLatin1String("box")) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->buttons().isEmpty())
                return false;
            write(QStringLiteral("box: ") + box->text().replace('\n', QStringLiteral("\\n")));
            clickLater(box->buttons().first());
            return true;
        }
        if (verb == QLatin1String("dump")) {
            dump();
            return true;
        }
        if (verb == QLatin1String("close")) {
            QWidget *w = window(name);
            if (w)
                QTimer::singleShot(0, w, [w] { w->close(); });
            return w != nullptr;
        }
        if (verb == QLatin1String("type")) {
            auto *e = control<QLineEdit>(name);
            if (e)
                e->setText(text);
            return e != nullptr;
        }
        if (verb == QLatin1String("click")) {
            auto *b = control<QAbstractButton>(name);
            if (b && b->isEnabled())
                clickLater(b);
            return b && b->isEnabled();
        }
        if (verb == QLatin1String("check")) {
            auto *r = control<QRadioButton>(name);
            if (r)
                r->setChecked(true);
            return r != nullptr;
        }
        if (verb == QLatin1String("combo")) {
            auto *c = control<QComboBox>(name);
            const int i = c ? c->findText(text, Qt::MatchEndsWith) : -1;
            if (i >= 0)
                c->setCurrentIndex(i);
            return i >= 0;
        }
        if (verb == QLatin1String("row")) {
            auto *g = control<QTableView>(name);
            if (!g || !g->model())
                return false;
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (g->model()->index(r, 0).data().toString() == text) {
                    g->setCurrentIndex(g->model()->index(r, 0));
                    return true;
                }
            return false;
        }
        stuck(QStringLiteral("unknown step"));
    }

    void tick()
    {
        if (next_ >= steps_.size()) {
            timer_.stop();
            return;
        }
        if (act(steps_[next_])) {
            write(QStringLiteral("done: ") + steps_[next_]);
            ++next_;
            waited_ = 0;
        } else if ((waited_ += kTickMs) > kStepTimeoutMs) {
            stuck(QStringLiteral("not possible within %1 s").arg(kStepTimeoutMs / 1000));
        }
    }

    QStringList inherited_;
    QStringList steps_;
    int next_ = 0;
    int waited_ = 0;
    QFile out_;
    QTimer timer_;
};

} // namespace

class UiDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "UiDriverPlugin.json")
public:
    QObject *create(const QString &key, const QString &script) override
    {
        return key == QLatin1String("varneldriver") ? new UiDriver(script) : nullptr;
    }
};

#include "UiDriverPlugin.moc"
