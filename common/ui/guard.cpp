#include "guard.h"

#include "application.h"
#include "qtext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace kalkulin::ui {

void showErrorBox(const std::string& message) {
    // The window the action ran in gets the keyboard back afterwards, as after a notice.
    QPointer<QWidget> before = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, applicationTitle(), toQt(message) + QLatin1Char('.'),
                    QMessageBox::Ok, before);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
    if (before && before->isVisible()) before->activateWindow();
}

} // namespace kalkulin::ui
