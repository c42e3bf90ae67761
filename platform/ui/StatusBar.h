#pragma once
// A status bar of panels numbered from 1, each a text with a width in twips;
// a panel may show the current date or time. The first panel may fill the
// width that the others leave.
#include <QDateTime>
#include <QStatusBar>
#include <functional>
#include <vector>

class QLabel;
class QTimer;

namespace ui {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum class Style { Text, Date, Time };

    explicit StatusBar(int panels, QWidget *parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    void setPanelStyle(int panel, Style style);
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    void setPanelWidth(int panel, int twips);
    int panelWidth(int panel) const;
    void setPanelVisible(int panel, bool visible);
    bool panelVisible(int panel) const;
    QLabel *panelLabel(int panel) const;

    // Refreshes the date and time panels from the clock.
    void refreshClock();

    // Clock of the date and time panels (tests fix it); empty = system time.
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

private:
    struct Panel {
        QLabel *label = nullptr;
        Style style = Style::Text;
        int width = 1440;
        bool visible = true;
    };
    void layoutPanels();
    const Panel &panel(int i) const;
    Panel &panel(int i);

    std::vector<Panel> panels_;
    QTimer *timer_ = nullptr;
};

} // namespace ui
