#include "support/DictWords.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cctype>

namespace testsupport {

std::string dictKey(std::string s)
{
    const std::string acute = "\xC2\xB4";
    for (size_t p = s.find(acute); p != std::string::npos; p = s.find(acute, p + 1))
        s.replace(p, acute.size(), "'");
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void windowCaptions(QWidget *w, std::set<std::string> &out)
{
    auto add = [&](const QString &t) {
        const std::string s = t.trimmed().toStdString();
        if (!s.empty() && s.find_first_not_of("0123456789.,-?&") != std::string::npos)
            out.insert(s);
    };
    add(w->windowTitle());
    for (auto *l : w->findChildren<QLabel *>())
        add(l->text());
    for (auto *b : w->findChildren<QAbstractButton *>())
        add(b->text());
    for (auto *g : w->findChildren<QGroupBox *>())
        add(g->title());
}

} // namespace testsupport
