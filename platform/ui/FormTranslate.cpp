#include "platform/ui/FormTranslate.h"

#include "platform/ui/Grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

namespace ui {

namespace {

bool insideSkipped(const QWidget *w, const QWidget *form)
{
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QStatusBar *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QLineEdit *>(p) ||
            qobject_cast<const Grid *>(p))
            return true;
    }
    return false;
}

void translateMenu(QMenu *menu, const Translator &tr)
{
    menu->setTitle(tr(menu->title().trimmed()));
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (QMenu *sub = a->menu()) {
            translateMenu(sub, tr);
            continue;
        }
        a->setText(tr(a->text().trimmed()));
    }
}

} // namespace

void translateForm(QWidget *form, const Translator &tr)
{
    form->setWindowTitle(tr(form->windowTitle()));
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (insideSkipped(w, form))
            continue;
        if (auto *mb = qobject_cast<QMenuBar *>(w)) {
            for (QAction *a : mb->actions()) {
                if (QMenu *m = a->menu())
                    translateMenu(m, tr);
            }
        } else if (auto *g = qobject_cast<Grid *>(w)) {
            g->translateCaptions(tr);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->text().isEmpty())
                l->setText(tr(l->text().trimmed()));
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->setText(tr(b->text().trimmed()));
        } else if (auto *f = qobject_cast<QGroupBox *>(w)) {
            f->setTitle(tr(f->title().trimmed()));
        }
    }
}

} // namespace ui
