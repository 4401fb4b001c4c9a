// How deep a help page's elements may lie inside one another before the browser is given it. The
// browser's HTML reader takes time in the square of the depth and its layout of tables inside
// tables grows fourfold with each level (and overflows the stack a few thousand levels down), so
// a page nested deeper than any help needs is flattened first.
#pragma once

#include <QString>

namespace kilu {

// Elements open inside one another; the help's own pages reach 6.
inline constexpr int HelpNestingLimit = 40;
// Tables inside tables; the help's own pages reach 1.
inline constexpr int HelpTableNestingLimit = 6;

struct HelpNesting {
    // The deepest element and the deepest table, as the bound counts them (below).
    int elements = 0;
    int tables = 0;
};

// The depth of `html` as the bound counts it: every '<' that starts no comment, closing tag or
// declaration opens an element, except <img>, <br>, <hr> and <meta>, which hold nothing. A clean
// closing tag (</name>) closes the innermost element of its name and every element inside it; a
// new <p> closes an open <p> with only inline elements after it, a new <li> an <li> just before
// it, a table cell or row (or a list's <dt>, <dd>) the elements back to its row (table, list)
// as the browser does. The count closes an element only where the browser surely does, so the
// browser's own depth is never more than this and the browser's few elements of its own.
HelpNesting MeasureHelpNesting(const QString& html);

// `html` itself when it lies within both limits; otherwise the same with each start tag that
// would go past a limit left out (its text stays where it was, its closing tag too, which closes
// nothing deeper), so that the page reads as before, only less nested.
QString BoundHelpNesting(const QString& html);

// How many tables lie inside one another in `html` as the browser reads it; it opens a table of
// its own round a cell outside any row, for instance.
int ReadTableDepth(const QString& html);

// A page as the help window gives it to the browser: BoundHelpNesting of `html`, and should the
// browser still read more than HelpTableNestingLimit + 1 tables inside one another in that (its
// own tables round stray cells are more than the count can foresee in every case), the same
// without any table, row or cell tag at all.
QString BoundHelpPage(const QString& html);

}  // namespace kilu
