#pragma once
// The help layer: the programs make three requests — the contents page, a topic
// by its number, and quit — over the Polish pages compiled into the resources.
// Each program brings its own pages, under ":/help/<program>/" (":/help/kalkulin1/"):
// a contents page, "index.html", with the program's section anchored by its name
// ("index.html#kalkulin2"), and a page for each tool. The contents request opens
// the running program's section; its topic numbers are its own. The viewer is made
// on the first request, so start-up pays nothing for it.
#include <QPointer>
#include <QTextBrowser>

#include <map>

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

// The resource folder of the running program's pages (":/help/kalkulin1"); pages
// are named within it.
void setHelpFolder(const QString& folder);
QString helpFolder();

// The running program's topics: a topic number and the page it opens.
void setHelpTopics(std::map<int, QString> topics);

void helpContents();
void helpTopic(int topic);
// A page by its file name ("nwd.html"): the help of one tool window.
void helpPage(const QString& page);
void helpQuit();

// The page a topic number opens; the contents page for a topic the running
// program does not have.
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
