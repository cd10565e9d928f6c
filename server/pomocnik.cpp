// The parts of kalkulin-serwer that a shell script does poorly:
//   scram      reads a password from standard input and prints its SCRAM-SHA-256
//              verifier, so that the password itself never reaches the server
//              (nor its log) and never stands on a command line;
//   pdf PLIK TYTUŁ
//              reads the list "nazwisko;pin" (CSV with a header, as psql writes it)
//              and writes it as a PDF to hand out;
//   eksport    reads a class's series as a JSON array and prints them in the
//              format of the pupil's own export.
#include "common/logic/records.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPasswordDigestor>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QStringConverter>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

QByteArray readStandardInput() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return {};
    return in.readAll();
}

void write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The password as the server's SASLprep sees it: ASCII and text that is not UTF-8
// stay as they are; other text is compatibility-composed, its non-ASCII spaces
// mapped to a space.
QByteArray preparedPassword(const QByteArray& raw) {
    bool ascii = true;
    for (const char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (ascii) return raw;
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(raw);
    if (decode.hasError()) return raw;
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.category() == QChar::Separator_Space) c = u' ';
    return text.normalized(QString::NormalizationForm_KC).toUtf8();
}

int scram() {
    QByteArray password = readStandardInput();
    if (password.endsWith('\n')) password.chop(1);
    if (password.endsWith('\r')) password.chop(1);
    if (password.isEmpty()) {
        std::cerr << "Puste hasło.\n";
        return 1;
    }
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    constexpr int kIterations = 4096;
    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, preparedPassword(password), salt, kIterations, 32);
    const QByteArray clientKey =
        QMessageAuthenticationCode::hash("Client Key", salted, QCryptographicHash::Sha256);
    const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
    const QByteArray serverKey =
        QMessageAuthenticationCode::hash("Server Key", salted, QCryptographicHash::Sha256);
    write("SCRAM-SHA-256$" + std::to_string(kIterations) + ":" + salt.toBase64().toStdString() + "$" +
          storedKey.toBase64().toStdString() + ":" + serverKey.toBase64().toStdString() + "\n");
    return 0;
}

// Rows of CSV text with the given separator: quoted fields with doubled quotes,
// line breaks "\n" or "\r\n".
std::vector<QStringList> csvRows(const QString& text, QChar separator) {
    std::vector<QStringList> rows;
    QStringList fields;
    QString current;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                current += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            fields << current;
            current.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            if (any || !current.isEmpty()) {
                fields << current;
                rows.push_back(fields);
            }
            fields.clear();
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any || !current.isEmpty()) {
        fields << current;
        rows.push_back(fields);
    }
    return rows;
}

int pdf(const QString& path, const QString& title) {
    std::vector<QStringList> rows = csvRows(QString::fromUtf8(readStandardInput()), u';');
    if (!rows.empty()) rows.erase(rows.begin()); // the header
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("kalkulin-serwer"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        std::cerr << "Nie można zapisać pliku " << path.toStdString() << ".\n";
        return 1;
    }
    const QRect page = painter.viewport();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    QFont heading = font;
    heading.setPointSizeF(16);
    heading.setBold(true);
    const int rowHeight = writer.resolution() * 2 / 5; // a strip of 1 cm to cut out
    const int pinColumn = page.width() * 3 / 4;
    int y = 0;
    const auto startPage = [&] {
        painter.setFont(heading);
        painter.drawText(QRect(0, 0, page.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Klasa %1 — PIN-y uczniów").arg(title));
        painter.setFont(font);
        y = rowHeight * 3 / 2;
    };
    startPage();
    for (const QStringList& row : rows) {
        if (y + rowHeight > page.height()) {
            writer.newPage();
            startPage();
        }
        const QString name = row.value(0);
        const QString pin = row.value(1).isEmpty() ? QStringLiteral("(bez zmian)") : row.value(1);
        painter.drawText(QRect(0, y, pinColumn, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.drawText(QRect(pinColumn, y, page.width() - pinColumn, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PIN: %1").arg(pin));
        painter.setPen(Qt::DashLine);
        painter.drawLine(0, y + rowHeight, page.width(), y + rowHeight);
        painter.setPen(Qt::SolidLine);
        y += rowHeight;
    }
    return painter.end() ? 0 : 1;
}

int exportClass() {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(readStandardInput(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        std::cerr << "Złe dane serii: " << error.errorString().toStdString() << "\n";
        return 1;
    }
    // The pupil's own export, one pupil after another under one header.
    std::string text;
    std::string pupil;
    std::vector<kalkulin::records::SeriesSummary> series;
    const auto flush = [&] {
        if (series.empty()) return;
        std::string part = kalkulin::records::seriesCsv(pupil, series);
        if (!text.empty()) part.erase(0, part.find("\r\n") + 2);
        text += part;
        series.clear();
    };
    for (const QJsonValue& value : document.array()) {
        const QJsonObject s = value.toObject();
        const std::string name = s.value("uczen").toString().toStdString();
        if (name != pupil) flush();
        pupil = name;
        series.push_back(
            {s.value("uuid").toString().toStdString(), s.value("rozpoczeta").toString().toStdString(),
             s.value("trener").toString().toStdString(), s.value("rodzaj").toString().toStdString(),
             s.value("temat").toString().toStdString(), s.value("odpowiedzi").toInt(),
             s.value("dobre").toInt(), s.value("ocena").toString().toStdString()});
    }
    flush();
    if (text.empty()) text = kalkulin::records::seriesCsv("", {});
    write(text);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "scram") return scram();
    if (command == "eksport") return exportClass();
    if (command == "pdf" && argc == 4) {
        // Fonts and painting need the GUI layer, but never a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return pdf(QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]));
    }
    std::cerr << "Użycie: kalkulin-serwer-pomocnik scram | pdf PLIK.pdf TYTUŁ | eksport\n";
    return 2;
}
