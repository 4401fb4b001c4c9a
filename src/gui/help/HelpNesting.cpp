// The help page's depth counted in one pass over its tags, as the browser's HTML reader nests them.
#include "help/HelpNesting.h"

#include <QStringView>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVariant>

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
            tag.clean =
                !tag.name.isEmpty() && pos < size && (html[pos].isSpace() || html[pos] == u'>' || html[pos] == u'/');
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

    // How the elements open change when `tag` opens, as the browser's reader changes them: how
    // many stay open (a <p> closes the <p> it follows at once, an <li> the <li>, a table's parts
    // and a list's terms close the elements back to what holds them, or all when nothing does),
    // and what the reader opens itself before the tag (a cell outside any row gets a table and a
    // row of its own, a row outside any table a table).
    struct Change {
        int kept;
        int tablesAdded = 0;
        int elementsAdded = 0;
    };
    Change changeFor(const Tag& tag) const
    {
        if (!tag.clean)
            return {depth()};
        const QString& name = tag.name;
        if (name == u"p" || name == u"li")
            return {!m_names.empty() && m_names.back() == name ? depth() - 1 : depth()};
        if (name == u"td" || name == u"th") {
            if (const int kept = above({u"tr"}); kept > 0)
                return {kept};
            return {depth(), 1, 2};
        }
        if (name == u"tr") {
            if (const int kept = above({u"table", u"thead", u"tbody", u"tfoot"}); kept > 0)
                return {kept};
            return {depth(), 1, 1};
        }
        if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption")
            return {above({u"table"})};
        if (name == u"dd")
            return {above({u"dt", u"dl"})};
        if (name == u"dt")
            return {above({u"dl"})};
        return {depth()};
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
        return static_cast<int>(std::count(m_names.begin(), m_names.begin() + count, QStringLiteral("table")));
    }

    // The table and row the reader opens itself for a cell or row outside them.
    void openMadeUp(int elements)
    {
        m_names.push_back(QStringLiteral("table"));
        ++m_tables;
        if (elements == 2)
            m_names.push_back(QStringLiteral("tr"));
    }

  private:
    // The elements up to and including the innermost of `holders`; none when none is open.
    int above(std::initializer_list<const char16_t*> holders) const
    {
        for (qsizetype k = std::ssize(m_names); k-- > 0;)
            for (const char16_t* holder : holders)
                if (m_names[static_cast<std::size_t>(k)] == QStringView(holder))
                    return static_cast<int>(k) + 1;
        return 0;
    }

    std::vector<QString> m_names;
    int m_tables = 0;
};

// A document that reads a page for its structure alone, loading nothing the page names.
class StructureOnly : public QTextDocument {
  protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

int TableDepth(QTextFrame* frame)
{
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    return deepest + (frame->parentFrame() != nullptr ? 1 : 0);
}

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
    // Where the tag before ended at a '<' rather than its '>'.
    qsizetype unfinished = -1;
    const auto drop = [&](qsizetype at, const Tag& tag) {
        bounded->append(text.mid(copied, at - copied));
        // The tag before would otherwise run on into the text after the one left out; ended by a
        // character no name holds, its name still reads as unfinished.
        if (unfinished == at)
            bounded->append(u"_>");
        copied = tag.end;
        *changed = true;
    };
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const Tag tag = ReadTag(text, at);
        const bool table = tag.name == u"table";
        if (tag.kind == Tag::Open && !IsEmptyElement(tag)) {
            const OpenElements::Change change = open.changeFor(tag);
            const int kept = change.kept;
            const int tablesAfter =
                (kept == open.depth() ? open.tables() : open.tablesIn(kept)) + change.tablesAdded + (table ? 1 : 0);
            const bool tooDeep = kept + change.elementsAdded + 1 > HelpNestingLimit;
            const bool tooManyTables = tablesAfter > HelpTableNestingLimit;
            const bool partOfDropped = droppedTables > 0 && tag.clean && IsTablePart(tag.name);
            if (bound && (tooDeep || tooManyTables || partOfDropped)) {
                drop(at, tag);
                if (table)
                    ++droppedTables;
            } else {
                open.keep(kept);
                if (change.elementsAdded > 0)
                    open.openMadeUp(change.elementsAdded);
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
        unfinished = at > 0 && text[at - 1] == u'>' ? -1 : at;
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

int ReadTableDepth(const QString& html)
{
    StructureOnly document;
    document.setHtml(html);
    return TableDepth(document.rootFrame());
}

QString BoundHelpPage(const QString& html)
{
    const QString bounded = BoundHelpNesting(html);
    if (ReadTableDepth(bounded) <= HelpTableNestingLimit + 1)
        return bounded;
    QString flat;
    qsizetype copied = 0, unfinished = -1;
    const QStringView text(bounded);
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const Tag tag = ReadTag(text, at);
        if (tag.kind != Tag::Other && (tag.name == u"table" || IsTablePart(tag.name))) {
            flat.append(text.mid(copied, at - copied));
            if (unfinished == at)
                flat.append(u"_>");
            copied = tag.end;
        }
        at = tag.end;
        unfinished = text[at - 1] == u'>' ? -1 : at;
    }
    flat.append(text.mid(copied));
    return flat;
}

QString BoundHelpNesting(const QString& html)
{
    QString bounded;
    bool changed = false;
    Walk(html, true, &bounded, &changed);
    return changed ? bounded : html;
}

}  // namespace kilu
