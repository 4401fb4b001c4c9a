// The help page's depth counted in one pass over its tags, as the browser's HTML reader nests them.
#include "help/HelpNesting.h"

#include <QStringView>

#include <algorithm>
#include <vector>

namespace kilu {
namespace {

struct Tag {
    enum Kind { Open, Close, Other };
    Kind kind = Other;
    // Just past the tag: its '>', or where the next '<' starts (the browser reads that as a tag
    // too, so the count does).
    qsizetype end = 0;
    // The tag's name in lower case: its letters and digits.
    QString name;
    // Whether the name ends at a blank, '/' or '>', so that the browser surely reads the same name.
    bool clean = false;
};

bool IsNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The tag at html[at] == '<'.
Tag ReadTag(QStringView html, qsizetype at)
{
    const qsizetype size = html.size();
    Tag tag;
    qsizetype pos = at + 1;
    if (pos < size && (html[pos] == u'!' || html[pos] == u'?')) {
        tag.kind = Tag::Other;
    } else {
        tag.kind = Tag::Open;
        if (pos < size && html[pos] == u'/') {
            tag.kind = Tag::Close;
            ++pos;
        } else {
            while (pos < size && html[pos].isSpace())
                ++pos;
        }
        const qsizetype nameStart = pos;
        while (pos < size && IsNameChar(html[pos]))
            ++pos;
        tag.name = html.mid(nameStart, pos - nameStart).toString().toLower();
        if (tag.kind == Tag::Close) {
            while (pos < size && html[pos].isSpace())
                ++pos;
            tag.clean = !tag.name.isEmpty() && pos < size && html[pos] == u'>';
        } else {
            tag.clean = !tag.name.isEmpty() && pos < size &&
                        (html[pos].isSpace() || html[pos] == u'>' || html[pos] == u'/');
        }
    }
    while (pos < size && html[pos] != u'>' && html[pos] != u'<')
        ++pos;
    tag.end = pos < size && html[pos] == u'>' ? pos + 1 : pos;
    return tag;
}

bool IsEmptyElement(const Tag& tag)
{
    return tag.clean && (tag.name == u"img" || tag.name == u"br" || tag.name == u"hr" || tag.name == u"meta");
}

// The open elements, innermost last, with how many of them are tables.
class OpenElements {
  public:
    int depth() const { return static_cast<int>(m_names.size()); }
    int tables() const { return m_tables; }

    // How many elements stay open once `tag` opens, as the browser closes elements for it: a <p>
    // the <p> it follows at once, an <li> the <li>, a table's parts and a list's terms back to
    // what holds them. All open when the tag closes nothing.
    int keptFor(const Tag& tag) const
    {
        if (!tag.clean)
            return depth();
        const QString& name = tag.name;
        if (name == u"p" || name == u"li")
            return !m_names.empty() && m_names.back() == name ? depth() - 1 : depth();
        if (name == u"td" || name == u"th")
            return above({u"tr"});
        if (name == u"tr")
            return above({u"table", u"thead", u"tbody", u"tfoot"});
        if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption")
            return above({u"table"});
        if (name == u"dd")
            return above({u"dt", u"dl"});
        if (name == u"dt")
            return above({u"dl"});
        return depth();
    }

    // The elements kept when the closing tag `name` is met: those outside its innermost element
    // of that name; all when none is open.
    int keptAtClose(const QString& name) const
    {
        for (qsizetype k = std::ssize(m_names); k-- > 0;)
            if (m_names[static_cast<std::size_t>(k)] == name)
                return static_cast<int>(k);
        return depth();
    }

    void keep(int count)
    {
        while (depth() > count) {
            if (m_names.back() == u"table")
                --m_tables;
            m_names.pop_back();
        }
    }

    void open(const Tag& tag)
    {
        m_names.push_back(tag.name);
        // By its name alone: the browser may read a longer name as a table where the count would not.
        if (tag.name == u"table")
            ++m_tables;
    }

    int tablesIn(int count) const
    {
        return static_cast<int>(
            std::count(m_names.begin(), m_names.begin() + count, QStringLiteral("table")));
    }

  private:
    // The elements up to and including the innermost of `holders`; all when none is open.
    int above(std::initializer_list<const char16_t*> holders) const
    {
        for (qsizetype k = std::ssize(m_names); k-- > 0;)
            for (const char16_t* holder : holders)
                if (m_names[static_cast<std::size_t>(k)] == QStringView(holder))
                    return static_cast<int>(k) + 1;
        return depth();
    }

    std::vector<QString> m_names;
    int m_tables = 0;
};

bool IsTablePart(const QString& name)
{
    return name == u"tr" || name == u"td" || name == u"th" || name == u"thead" || name == u"tbody" ||
           name == u"tfoot" || name == u"caption" || name == u"col" || name == u"colgroup";
}

// Walks the tags of `html`. With `bound`, a start tag past a limit is left out of `bounded`
// (which stays empty while nothing is left out), and so is all of a table left out but what its
// cells hold: its rows and cells would otherwise join the table around it.
HelpNesting Walk(const QString& html, bool bound, QString* bounded, bool* changed)
{
    HelpNesting deepest;
    OpenElements open;
    qsizetype copied = 0;
    // Tables left out and not yet closed.
    int droppedTables = 0;
    const QStringView text(html);
    const auto drop = [&](qsizetype at, const Tag& tag) {
        bounded->append(text.mid(copied, at - copied));
        copied = tag.end;
        *changed = true;
    };
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const Tag tag = ReadTag(text, at);
        const bool table = tag.name == u"table";
        if (tag.kind == Tag::Open && !IsEmptyElement(tag)) {
            const int kept = open.keptFor(tag);
            const bool tooDeep = kept + 1 > HelpNestingLimit;
            const bool tooManyTables = table && (kept == open.depth() ? open.tables() : open.tablesIn(kept)) + 1 >
                                                    HelpTableNestingLimit;
            const bool partOfDropped = droppedTables > 0 && tag.clean && IsTablePart(tag.name);
            if (bound && (tooDeep || tooManyTables || partOfDropped)) {
                drop(at, tag);
                if (table)
                    ++droppedTables;
            } else {
                open.keep(kept);
                open.open(tag);
                deepest.elements = std::max(deepest.elements, open.depth());
                deepest.tables = std::max(deepest.tables, open.tables());
            }
        } else if (tag.kind == Tag::Close && tag.clean) {
            if (droppedTables > 0 && (table || IsTablePart(tag.name))) {
                drop(at, tag);
                if (table)
                    --droppedTables;
            } else {
                open.keep(open.keptAtClose(tag.name));
            }
        }
        at = tag.end;
    }
    if (bound && *changed)
        bounded->append(text.mid(copied));
    return deepest;
}

}  // namespace

HelpNesting MeasureHelpNesting(const QString& html)
{
    return Walk(html, false, nullptr, nullptr);
}

QString BoundHelpNesting(const QString& html)
{
    QString bounded;
    bool changed = false;
    Walk(html, true, &bounded, &changed);
    return changed ? bounded : html;
}

}  // namespace kilu
