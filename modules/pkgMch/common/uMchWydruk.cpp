// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchWydruk.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uxfrDaneRaportu.h"
#include "uxfrFRWydrukBazowyPrn.h"
#include "uxfrWydrukPomoc.h"

#include <QStringList>

namespace mch {

using namespace vyn::report;

// Builds the datasets, detail queries and layout pieces that print forms are put together from.
// The alias text goes into a report dataset tied to the form's report, while the detail queries
// hang on a data source over the master query and are opened anew for its current row. The layout
// helpers return bands and memos by value, and the last two functions place such pieces in a page
// or band that the caller owns.
QString AliasyWydruku(const TPoleWydruku *pola, std::size_t liczba)
{
    QStringList linie;
    // {"ID", "ID", true} gives "-ID=ID" and {"KOD", "obiekt_kod"} gives "KOD=obiekt_kod", one
    // below the other.
    for (std::size_t i = 0; i < liczba; ++i)
        linie << (pola[i].ukryte ? QStringLiteral("-") : QString()) + QLatin1String(pola[i].kolumna) + u'='
                + QLatin1String(pola[i].nazwa);
    return linie.join(u'\n');
}

TxfrDaneRaportu *ZbiorWydruku(TxfrFRWydrukBazowyPrn &form, const char *nazwa, const char *nazwaUzytkownika,
                              vyn::fb::FbQuery *zapytanie, const QString &aliasy)
{
    // Only the main query is dropped. The dataset is still created with its names and aliases, and
    // datasets over other queries keep theirs.
    if (zapytanie == form.iqMain && form.IdRekordu < 0)
        zapytanie = nullptr;
    auto *ds =
        new TxfrDaneRaportu(QLatin1String(nazwa), QLatin1String(nazwaUzytkownika), form.frxReport1, zapytanie, &form);
    ds->UstawAliasy(aliasy);
    return ds;
}

TxfrDaneRaportu *FirmaWydruku(TxfrFRWydrukBazowyPrn &form)
{
    return ZbiorFirmy(form);
}

TSzczegolyWydruku::TSzczegolyWydruku(vyn::fb::FbQuery *master)
    : m_master(master),
      m_zrodlo(std::make_unique<vyn::rtl::DataSource>(master))
{}

TSzczegolyWydruku::~TSzczegolyWydruku()
{
    // The queries were given a raw pointer to the data source, so they go first. The explicit
    // order keeps this true even if the members are declared in another order.
    m_zapytania.clear();
    m_zrodlo.reset();
}

vyn::fb::FbQuery *TSzczegolyWydruku::Dodaj(const char *nazwa, const QString &sql)
{
    m_zapytania.push_back(ZapytanieSzczegolow(nazwa, m_zrodlo.get(), sql));
    // The list keeps ownership. The pointer stays valid when the list grows, because only the
    // unique_ptrs move, and it ends with this object.
    return m_zapytania.back().get();
}

void TSzczegolyWydruku::Otworz()
{
    // A closed master has no current row to take parameters from.
    if (!m_master->isActive())
        return;
    for (const auto &q : m_zapytania) {
        if (q->sql().isEmpty())
            continue;
        // Closed first so that the query runs again for the master's present row. A failure is
        // only logged and the loop goes on, so one bad detail does not stop the others.
        q->close();
        if (!q->open())
            IF->Log->Warning(q->objectName() + QStringLiteral(": ") + q->errorText());
    }
}

Band Pasmo(const char *nazwa, BandKind rodzaj, double gora, double wysokosc, const QString &dane)
{
    Band b;
    b.name = QLatin1String(nazwa);
    b.kind = rodzaj;
    b.top = gora;
    b.height = wysokosc;
    b.dataName = dane;
    return b;
}

Memo Tekst(const QString &nazwa, double lewo, double gora, double szerokosc, double wysokosc, const QString &tekst,
           bool pogrubiony)
{
    Memo m;
    m.name = nazwa;
    m.left = lewo;
    m.top = gora;
    m.width = szerokosc;
    m.height = wysokosc;
    m.text = tekst;
    m.font.family = QStringLiteral("DejaVu Sans");
    m.font.size = 9;
    m.font.bold = pogrubiony;
    return m;
}

Memo Komorka(const QString &nazwa, double lewo, double szerokosc, double wysokosc, const QString &tekst,
             bool pogrubiony)
{
    // Top 0 puts the cell at the upper edge of its band; the size set below replaces the 9 that
    // Tekst gives.
    Memo m = Tekst(nazwa, lewo, 0, szerokosc, wysokosc, tekst, pogrubiony);
    m.frame = FrameAll;
    m.wordWrap = true;
    m.stretch = true;
    m.font.size = 8;
    return m;
}

Memo KodKreskowy(const QString &nazwa, double lewo, double gora, const QString &dane)
{
    Memo m;
    m.kind = ObjectKind::Barcode;
    m.name = nazwa;
    m.left = lewo;
    m.top = gora;
    m.width = 180;
    m.height = 40;
    m.barcodeType = QStringLiteral("Code128");
    m.text = dane;
    return m;
}

void TytulIDane(Page &strona, const QString &dane, const QString &naglowek, const QString &kod)
{
    strona.name = QStringLiteral("Strona1");
    Band tytul = Pasmo("TitleBand", BandKind::ReportTitle, 0, 30);
    tytul.memos << Tekst(QStringLiteral("Tytul"), 0, 0, 718, 26, QStringLiteral("[_FIRMA_NAZWA_]"), true);
    // Starts at 40, below the title band that ends at 30. The barcode at 530 is 180 wide and ends
    // at 710, within the 718 of the title.
    Band wiersz = Pasmo("MasterData1", BandKind::MasterData, 40, 60, dane);
    wiersz.printIfDetailEmpty = true;
    Memo numer = Tekst(QStringLiteral("Naglowek"), 0, 0, 500, 24, naglowek, true);
    numer.font.size = 12;
    wiersz.memos << numer << KodKreskowy(QStringLiteral("BarCode1"), 530, 0, kod);
    strona.bands << tytul << wiersz;
}

double Etykiety(Band &pasmo, const QString &dane, const std::vector<std::pair<const char *, const char *>> &pary,
                double gora, double szerokoscEtykiety, double szerokoscWartosci)
{
    constexpr double kWiersz = 18;
    // Two pairs from 30 stand at 30 and 48, and 66 is returned, ready as the start of the next
    // block.
    for (const auto &[etykieta, pole] : pary) {
        // Both memo names come from the field, so a field listed twice would give two memos of the
        // same name. The label is read as UTF-8 because it may hold Polish letters.
        const QString nazwa = QLatin1String(pole);
        pasmo.memos << Tekst(QStringLiteral("Etykieta_") + nazwa, 0, gora, szerokoscEtykiety, kWiersz,
                             QString::fromUtf8(etykieta), true);
        pasmo.memos << Tekst(QStringLiteral("Pole_") + nazwa, szerokoscEtykiety, gora, szerokoscWartosci, kWiersz,
                             u'[' + dane + QStringLiteral(".\"") + nazwa + QStringLiteral("\"]"));
        gora += kWiersz;
    }
    return gora;
}

}   // namespace mch
