/*
 * Builds a working's HTML page: every text from the working is escaped, runs of consecutive Column
 * lines share one pre block, and the help link is added only when a help page is named.
 */
#include "working_view.h"

#include "qtext.h"

namespace kalkulin::ui {

namespace {

QString escaped(const std::string& text) {
    // Escaping makes <, > and & in a working's texts appear literally instead of as markup.
    return toQt(text).toHtmlEscaped();
}

// Contrast well above 4.5:1 on white: black text (21:1), the link (about 12:1).
const char* const kText = "#000000";
const char* const kLink = "#00207a";

} // namespace

QString workingHelpLinkText() {
    return QStringLiteral("Więcej o tym w pomocy (F1)");
}

QString workingColumnFamily() {
    return QStringLiteral("DejaVu Sans Mono");
}

QString workingPage(const kalkulin::Working& working) {
    using Kind = kalkulin::WorkingLine::Kind;
    QString page = QStringLiteral("<html><body style=\"color:%1; font-family:'DejaVu Sans';\">").arg(kText);
    page += QStringLiteral("<h3>%1</h3>").arg(escaped(working.title));
    // Consecutive rows of a written method make one block of fixed-width lines.
    bool inColumns = false;
    for (const kalkulin::WorkingLine& line : working.lines) {
        // Any non-column line closes the open block; e.g. Column a, Column b, Text c gives
        // <pre>a\nb</pre><p>c</p>.
        if (line.kind != Kind::Column && inColumns) {
            page += QStringLiteral("</pre>");
            inColumns = false;
        }
        switch (line.kind) {
        case Kind::Column:
            if (!inColumns)
                page += QStringLiteral("<pre style=\"font-family:'%1';\">").arg(workingColumnFamily());
            else
                page += QLatin1Char('\n');
            page += escaped(line.text);
            inColumns = true;
            break;
        case Kind::Equation:
            page += QStringLiteral("<p>%1%2</p>").arg(escaped(line.lead), escaped(line.text));
            break;
        case Kind::Text: page += QStringLiteral("<p>%1</p>").arg(escaped(line.text)); break;
        }
    }
    // A working that ends with a column row still has its block closed.
    if (inColumns) page += QStringLiteral("</pre>");
    if (!working.helpPage.empty())
        page += QStringLiteral("<p><a href=\"%1\" style=\"color:%2;\">%3</a></p>")
                    .arg(escaped(working.helpPage), kLink, workingHelpLinkText().toHtmlEscaped());
    page += QStringLiteral("</body></html>");
    return page;
}

} // namespace kalkulin::ui
