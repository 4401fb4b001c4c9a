// Resources of a help page, read as files of the help's folder only.
#include "help/HelpResources.h"

#include "files/RegularFile.h"

#include <QFile>

#include <string>
#include <system_error>

namespace kilu {
namespace {

// The path the resource names inside the folder, when it names one there: relative, no scheme,
// never a step up.
std::optional<std::filesystem::path> RelativePath(const QUrl& name)
{
    if (!name.scheme().isEmpty() || !name.host().isEmpty())
        return std::nullopt;
    const QString path = name.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(QChar(u'\0')))
        return std::nullopt;
    const std::filesystem::path relative(QFile::encodeName(path).toStdString());
    for (const std::filesystem::path& part : relative)
        if (part == "..")
            return std::nullopt;
    return relative;
}

// Whether `inner` is `outer` or lies in it; both are canonical.
bool LiesIn(const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o)
            return false;
    return true;
}

}  // namespace

void HelpResources::setFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    m_folder = std::filesystem::canonical(folder, error);
    if (error)
        m_folder.clear();
    m_read = 0;
}

std::optional<QByteArray> HelpResources::load(const QUrl& name)
{
    if (m_folder.empty())
        return std::nullopt;
    const std::optional<std::filesystem::path> relative = RelativePath(name);
    if (!relative)
        return std::nullopt;
    // Links are followed to their ends, which must still lie in the folder.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(m_folder / *relative, error);
    if (error || file == m_folder || !LiesIn(file, m_folder))
        return std::nullopt;
    const std::size_t left = HelpPageResourcesLimit - m_read;
    const std::optional<std::string> bytes = ReadRegularFile(file, std::min(HelpResourceLimit, left));
    if (!bytes)
        return std::nullopt;
    m_read += bytes->size();
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

}  // namespace kilu
