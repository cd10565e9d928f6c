#pragma once
// The help layer: the programs make three requests — the contents page, a topic
// by its number, and quit — over the Polish pages compiled into the resources.
// The contents page has one section for each program, anchored by the program's
// name ("index.html#kalkulin2"); the contents request opens the running program's
// section. The viewer is made on the first request, so start-up pays nothing for it.
#include <QPointer>
#include <QTextBrowser>

namespace kalkulin::ui {

// The help file the requests refer to ("Kalkulin"): it names the viewer.
void setHelpFile(const QString& name);
QString helpFile();

// The anchor of the running program's section of the contents page ("kalkulin1");
// with none, the contents page opens at its top.
void setHelpSection(const QString& anchor);
QString helpSection();
// What the contents request opens: "index.html#kalkulin1", or "index.html".
QString helpContentsPage();

void helpContents();
void helpTopic(int topic);
// A page by its file name ("nwd.html"): the help of one tool window.
void helpPage(const QString& page);
void helpQuit();

// The page a topic number opens; the contents page for an unknown topic.
QString helpPageOfTopic(int topic);

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    HelpViewer();
    static HelpViewer* instance(); // nullptr until the first request
    // Shows the page; closing the viewer gives the keyboard back to the window
    // that was active when the page was asked for.
    void showPage(const QString& page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> returnTo_;
};

} // namespace kalkulin::ui
