// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letters' tests: template kinds and items made through the test's own connection, a record's
// rich-text content written and read back through the attachment services, and the counts of its
// attachment rows and of the binaries database's bytes.

#include "CtcTestSupport.h"
#include "uAppLog.h"
#include "ufmRtfEditor.h"

#include <QBuffer>
#include <utility>

namespace ctc_test {

inline QString rodzajPozycji(const QString &nazwa)
{
    const QString id = nastepny("G_PSR_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA_SZABLONY_RODZAJE (ID, NAZWA) VALUES (%1, '%2')").arg(id, nazwa));
    return id;
}

inline QString pozycja(const QString &tytul, const QString &rodzaj)
{
    const QString id = nastepny("G_PPS_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA_POZYCJE_SZABLONY (ID, TYTUL, FK_PPS_PSR) VALUES (%1, '%2', %3)")
                      .arg(id, tytul, rodzaj));
    return id;
}

// The record's attachment headers and rows.
inline std::pair<int, int> zalacznikiRekordu(const QString &id, int mi)
{
    const QString gdzie = QStringLiteral(" WHERE MI = %1 AND ID_REKORDU = %2").arg(mi).arg(id);
    return {liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI") + gdzie),
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI") + gdzie)};
}

// The current content's text, read back from the binaries database.
inline QString trescRekordu(const QString &id, int mi)
{
    const int zlc =
        liczba(QStringLiteral("SELECT MAX(ID) FROM ZALACZNIKI WHERE MI = %1 AND ID_REKORDU = %2").arg(mi).arg(id));
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    if (zlc <= 0 || AppLog::ZapiszBin(zlc, &bufor) <= 0)
        return QString();
    TfmRtfEditor e;
    e.SetDocStream(&bufor);
    return e.GetText().trimmed();
}

inline void ustawTresc(TfmRtfEditor *e, const QString &tekst)
{
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    bufor.write(QStringLiteral("<html><body><p style=\"white-space:pre-wrap\">%1</p></body></html>")
                    .arg(tekst.toHtmlEscaped())
                    .toUtf8());
    bufor.seek(0);
    e->SetDocStream(&bufor);
}

// A first content of one paragraph for the record, stored as the editor stores it: the row's key.
inline int zapiszTrescRekordu(const QString &id, int mi, const QString &tekst)
{
    TfmRtfEditor e;
    ustawTresc(&e, tekst);
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    e.GetDocStream(&bufor);
    return AppLog::ZapiszZalacznik(0, {{QStringLiteral("ID_REKORDU"), id}, {QStringLiteral("MI"), QString::number(mi)}},
                                   &bufor);
}

// The rows of the binaries database, read through a connection of the test's own.
inline int bajtowBinariow()
{
    vyn::fb::FbAttachment db = TestDatabase::instance().companion();
    vyn::fb::FbTransaction tr(db);
    const int n = db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM BINARIA")).toInt();
    tr.commit();
    return n;
}

}   // namespace ctc_test
