// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes bank statements of the semicolon-separated kind for tests: the account-number block, the
// operations block with its header, each operation line as the bank lays it out, in UTF-8 with its
// byte-order mark or without, UTF-16 with its mark or Windows-1250.

#include "Cp1250.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace vyn::test {

struct Wyciag
{
    enum class Kodowanie { Utf8Bom, Utf8, Utf16Bom, Cp1250 };
    // Written in UTF-8 as the single byte 0xFF, which no UTF-8 text holds.
    static constexpr const char *kZlyBajt = "{FF}";

    QString rachunek = QStringLiteral("12 3456 7890 1234 5678 9012 3456");
    bool blokRachunku = true;
    bool blokOperacji = true;
    QStringList linie;   // the lines of the operations block, after its header

    // One operation line: the description quoted, every field followed by a semicolon.
    static QString Operacja(const QString &data, const QString &dataKs, const QString &opis, const QString &kwota,
                            const QString &saldo = QStringLiteral("0,00"))
    {
        return QStringLiteral("%1;%2;\"%3\";%4;%5;").arg(data, dataKs, opis, kwota, saldo);
    }

    QString Tekst() const
    {
        QStringList t{QStringLiteral("mBank S.A. Bankowość Detaliczna;"), QString()};
        if (blokRachunku)
            t << QStringLiteral("#Numer rachunku;") << rachunek + u';' << QString();
        if (blokOperacji)
            t << QStringLiteral("#Data operacji;#Data księgowania;#Opis operacji;#Kwota;#Saldo po operacji;");
        t << linie << QString();
        return t.join(QStringLiteral("\r\n"));
    }

    bool Zapisz(const QString &sciezka, Kodowanie kodowanie = Kodowanie::Cp1250) const
    {
        QByteArray bajty;
        switch (kodowanie) {
        case Kodowanie::Utf8Bom: bajty = QByteArray("\xEF\xBB\xBF") + Tekst().toUtf8().replace(kZlyBajt, "\xFF"); break;
        case Kodowanie::Utf8: bajty = Tekst().toUtf8().replace(kZlyBajt, "\xFF"); break;
        case Kodowanie::Utf16Bom: {
            const QString t = QChar(0xFEFF) + Tekst();
            bajty = QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
            break;
        }
        case Kodowanie::Cp1250: bajty = vyn::rtl::toCp1250(Tekst()); break;
        }
        QFile f(sciezka);
        return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
    }
};

}   // namespace vyn::test
