// Printing proper, kept in a module of its own that the programs load on the
// first print: Qt Print Support and the printing system under it are then not
// loaded at start-up, and a program that prints nothing never loads them.
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

// Asks where and how to print `document` in Qt's print dialog (a printer, or a
// PDF file) and prints it there; false when the dialog was cancelled.
extern "C" Q_DECL_EXPORT bool kalkulinPrintDocument(const QTextDocument* document, QWidget* parent,
                                                    const QString& name) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return false;
    document->print(&printer);
    return true;
}
