/*
 * Shows help text in a single non-modal window and converts RTF into simple HTML for it. rtfToHtml
 * reads the bytes once, keeping a stack of formatting states with one entry per brace group. Text
 * collects in a run that is flushed as a formatted span whenever the formatting or the group
 * changes. showHelp keeps the open window in a guarded pointer, closes it before opening the next
 * one, and finds the file through localizedFile in the program folder.
 */
#include "app/uHelpForm.h"

#include "core/Language.h"
#include "db/uDBModule.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowLook.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextEdit>
#include <QVBoxLayout>
#include <vector>

namespace lp {

namespace {
// The QPointer becomes null once the window deletes itself on close, so showHelp never touches a
// deleted window.
QPointer<THelpForm> g_help;

struct RtfState {
    bool bold = false, italic = false, underline = false;
    bool skip = false; // destination groups that hold no text (font table, colours, info, pictures)
    int ucSkip = 1;
};

QString spanOpen(const RtfState& s) {
    QString o;
    if (s.bold)
        o += QStringLiteral("<b>");
    if (s.italic)
        o += QStringLiteral("<i>");
    if (s.underline)
        o += QStringLiteral("<u>");
    return o;
}
// Tags close in the reverse order of spanOpen, so the HTML stays properly nested.
QString spanClose(const RtfState& s) {
    QString c;
    if (s.underline)
        c += QStringLiteral("</u>");
    if (s.italic)
        c += QStringLiteral("</i>");
    if (s.bold)
        c += QStringLiteral("</b>");
    return c;
}
} // namespace

QString rtfToHtml(const QByteArray& rtf) {
    // Input that does not start with the RTF header after trimming is escaped and shown with its
    // line breaks kept.
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        // Plain text files are shown as they are.
        return QStringLiteral("<p>") +
               QString::fromUtf8(rtf).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
               QStringLiteral("</p>");
    }
    // Hex escapes \'xx are decoded through this Windows-1252 decoder.
    auto cp1252 = QStringDecoder("windows-1252");
    // The bottom entry is never popped, so stack.back() stays valid even with surplus closing
    // braces.
    std::vector<RtfState> stack{RtfState{}};
    QString html = QStringLiteral("<p>");
    QString run; // text with the current formatting
    // A run is emitted with the state on top of the stack at flush time. So flush must come before
    // any change of format or group, or the text would take on the wrong format.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        html += spanOpen(stack.back()) + run.toHtmlEscaped() + spanClose(stack.back());
        run.clear();
    };
    int pendingSkip = 0;
    const int n = rtf.size();
    for (int i = 0; i < n;) {
        const char c = rtf[i];
        if (c == '{') {
            flush();
            // A new group inherits its parent's formatting, and changes made inside it are lost
            // when its closing brace pops it.
            stack.push_back(stack.back());
            ++i;
            // A group that opens with \* is an ignorable destination, and all its text is skipped.
            if (i + 1 < n && rtf[i] == '\\' && rtf[i + 1] == '*')
                stack.back().skip = true;
            continue;
        }
        if (c == '}') {
            flush();
            if (stack.size() > 1)
                stack.pop_back();
            ++i;
            continue;
        }
        // Raw line breaks are not text in RTF; paragraphs and breaks come only from \par and
        // \line.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (pendingSkip > 0) {
                --pendingSkip;
            } else if (!stack.back().skip) {
                // Plain bytes are taken as Latin-1, while hex escapes go through Windows-1252.
                run += QChar::fromLatin1(c);
            }
            ++i;
            continue;
        }
        // Control symbol or word
        ++i;
        if (i >= n)
            break;
        const char s = rtf[i];
        if (s == '\\' || s == '{' || s == '}') {
            if (!stack.back().skip)
                run += QChar::fromLatin1(s);
            ++i;
            continue;
        }
        if (s == '\'') {
            // The quote and two hex digits are always consumed, even when skipped, so the scan
            // stays aligned.
            const QByteArray hex = rtf.mid(i + 1, 2);
            i += 3;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (!stack.back().skip) {
                const char byte = char(hex.toInt(nullptr, 16));
                run += cp1252.decode(QByteArray(1, byte));
            }
            continue;
        }
        if (s == '~') {
            if (!stack.back().skip)
                run += QChar(0xA0);
            ++i;
            continue;
        }
        if (s == '-' || s == '_' || s == '*') {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && QChar::fromLatin1(rtf[j]).isLetter())
            ++j;
        const QByteArray word = rtf.mid(i, j - i);
        int k = j;
        if (k < n && (rtf[k] == '-' || QChar::fromLatin1(rtf[k]).isDigit())) {
            ++k;
            while (k < n && QChar::fromLatin1(rtf[k]).isDigit())
                ++k;
        }
        const bool hasParam = k > j;
        // Without a number the parameter defaults to 1, so a bare \b turns bold on.
        const int param = hasParam ? rtf.mid(j, k - j).toInt() : 1;
        i = k;
        if (i < n && rtf[i] == ' ')
            ++i;
        RtfState& st = stack.back();
        if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
            word == "pict" || word == "header" || word == "footer" || word == "listtable" ||
            word == "listoverridetable") {
            // These destinations mark the current group as skipped, and all their text up to the
            // closing brace is dropped.
            st.skip = true;
        } else if (st.skip) {
            continue;
        } else if (word == "par" || word == "line") {
            flush();
            html += word == "par" ? QStringLiteral("</p><p>") : QStringLiteral("<br>");
        } else if (word == "tab") {
            run += QStringLiteral("    ");
        } else if (word == "b" || word == "i" || word == "ul" || word == "ulnone" || word == "plain") {
            flush();
            const bool on = !hasParam || param != 0;
            if (word == "b")
                st.bold = on;
            else if (word == "i")
                st.italic = on;
            else if (word == "ul")
                st.underline = on;
            else if (word == "ulnone")
                st.underline = false;
            else
                st.bold = st.italic = st.underline = false;
        } else if (word == "uc") {
            st.ucSkip = param;
        } else if (word == "u") {
            // Negative parameters are the signed 16-bit form, so -4064 becomes 61472.
            run += QChar(ushort(param < 0 ? param + 65536 : param));
            // The next ucSkip characters are the fallback text for readers without Unicode and are
            // dropped.
            pendingSkip = st.ucSkip;
        } else if (word == "emdash") {
            run += QChar(0x2014);
        } else if (word == "endash") {
            run += QChar(0x2013);
        } else if (word == "bullet") {
            run += QChar(0x2022);
        } else if (word == "lquote" || word == "rquote") {
            run += QLatin1Char('\'');
        } else if (word == "ldblquote" || word == "rdblquote") {
            run += QLatin1Char('"');
        }
    }
    flush();
    html += QStringLiteral("</p>");
    return html;
}

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    // The window deletes itself on close, and that is what clears g_help.
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowLook(this);
    setWindowTitle(tr("Hilfe für Tavo - Lohnprogramm"));
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // Placeholder text shown until loadFile replaces it.
    RichEdit1->setPlainText(tr("Wählen Sie Ihr Thema für die Hilfe..."));
    auto* l = new QVBoxLayout(this);
    l->addWidget(RichEdit1);
    resize(720, 560);
}

bool THelpForm::loadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // The message replaces the content, so the window still opens and names the file that
        // failed.
        RichEdit1->setPlainText(tr("Die Hilfe-Datei \"%1\" kann nicht gelesen werden.").arg(path));
        return false;
    }
    RichEdit1->setHtml(rtfToHtml(f.readAll()));
    return true;
}

THelpForm* showHelp(const QString& rtfFileName) {
    // Only one help window exists at a time: the previous one closes, and so deletes itself,
    // before the new one is made.
    if (g_help)
        g_help->close();
    // Created without a parent, so it is a separate top-level window not tied to the caller's
    // lifetime.
    auto* form = new THelpForm();
    g_help = form;
    // With no database module the directory is empty and localizedFile gets only the file name.
    const QString dir = DBModule() ? DBModule()->FVerzeichnis : QString();
    // An unreadable file still opens the window with the message inside; the result of loadFile is
    // not used here.
    form->loadFile(localizedFile(dir, rtfFileName));
    dialogs().showModeless(form);
    return form;
}

} // namespace lp
