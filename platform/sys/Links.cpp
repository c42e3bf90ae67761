#include "platform/sys/Links.h"

#include <QDesktopServices>
#include <QUrl>

namespace sys {

namespace {
std::function<bool(const std::string &)> &opener()
{
    static std::function<bool(const std::string &)> f;
    return f;
}
} // namespace

bool openLink(const std::string &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void setLinkOpener(std::function<bool(const std::string &)> f) { opener() = std::move(f); }

} // namespace sys
