#include "platform/ui/StatusBar.h"

#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <stdexcept>

namespace ui {

namespace {
std::function<QDateTime()> &clockFn()
{
    static std::function<QDateTime()> f;
    return f;
}
} // namespace

void StatusBar::setClock(std::function<QDateTime()> clock) { clockFn() = std::move(clock); }

QDateTime StatusBar::now() { return clockFn() ? clockFn()() : QDateTime::currentDateTime(); }

StatusBar::StatusBar(int panels, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 1; i <= panels; ++i) {
        Panel p;
        p.label = new QLabel(this);
        p.label->setObjectName(QStringLiteral("Panel(%1)").arg(i));
        p.label->setFrameShape(QFrame::Panel);
        p.label->setFrameShadow(QFrame::Sunken);
        addWidget(p.label, 0);
        panels_.push_back(p);
    }
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &StatusBar::refreshClock);
    layoutPanels();
}

const StatusBar::Panel &StatusBar::panel(int i) const
{
    if (i < 1 || i > panelCount())
        throw std::out_of_range("status bar panel");
    return panels_[static_cast<size_t>(i - 1)];
}

StatusBar::Panel &StatusBar::panel(int i)
{
    return const_cast<Panel &>(static_cast<const StatusBar *>(this)->panel(i));
}

void StatusBar::setPanelStyle(int i, Style style)
{
    panel(i).style = style;
    bool clock = false;
    for (const Panel &p : panels_)
        clock = clock || p.style != Style::Text;
    if (clock && !timer_->isActive())
        timer_->start();
    refreshClock();
}

void StatusBar::setPanelText(int i, const QString &text) { panel(i).label->setText(text); }

QString StatusBar::panelText(int i) const { return panel(i).label->text(); }

void StatusBar::setPanelWidth(int i, int twips)
{
    panel(i).width = twips < 0 ? 0 : twips;
    layoutPanels();
}

int StatusBar::panelWidth(int i) const { return panel(i).width; }

void StatusBar::setPanelVisible(int i, bool visible)
{
    panel(i).visible = visible;
    layoutPanels();
}

bool StatusBar::panelVisible(int i) const { return panel(i).visible; }

QLabel *StatusBar::panelLabel(int i) const { return panel(i).label; }

void StatusBar::refreshClock()
{
    const QDateTime t = now();
    const QLocale loc = QLocale::system();
    for (Panel &p : panels_) {
        if (p.style == Style::Date)
            p.label->setText(loc.toString(t.date(), QLocale::ShortFormat));
        else if (p.style == Style::Time)
            p.label->setText(loc.toString(t.time(), QStringLiteral("HH:mm")));
    }
}

void StatusBar::layoutPanels()
{
    // Every panel but the first has its width. The first takes the room left,
    // up to its own width, and gives way when there is less: were it fixed,
    // the panels' sum plus the bar's margins would become the window's
    // minimum width, and a first panel sized from the window's width would
    // widen the window at every resize.
    for (size_t i = 0; i < panels_.size(); ++i) {
        Panel &p = panels_[i];
        if (i == 0) {
            QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            policy.setHorizontalStretch(1);
            p.label->setSizePolicy(policy);
            p.label->setMinimumWidth(0);
            p.label->setMaximumWidth(twipsToPx(p.width));
        } else {
            p.label->setFixedWidth(twipsToPx(p.width));
        }
        p.label->setHidden(!p.visible);
    }
}

} // namespace ui
