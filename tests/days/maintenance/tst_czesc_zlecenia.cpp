// SPDX-License-Identifier: GPL-3.0-or-later
// A failure of a press reported from "CMMS › Zgłoszenia awarii" by the maintenance manager, its
// service order made with "Zlecenie", a spare part issued to the order from stock on an RW whose line
// names it under "Dotyczy zlecenia": the part's cost is the order's actual cost in "CMMS › Zlecenia"
// (an open tab of it following the issue at once), on the order's print and in "Analiza kosztów".
#include "AnalizyUtrzymania.h"
#include "RolaDnia.h"

#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString jeden(const QString &sql, const QVariantList &parametry = {})
{
    return dzien::zBazy(sql, parametry);
}

// The failure report of the machine from "Dodaj" of the reports' list, the machine chosen with the
// form's own button and the reporting employee in the list the form offers: its key.
QString zgloszenie(TxfmListaBazowa *zgloszenia, const QString &maszyna, const QString &zglaszajacy, const QString &opis)
{
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrSzgEdc"),
              [&](QWidget *f) {
                  EXPECT_TRUE(dzien::przyciskPola(f, "edFk_Szg_Msz"));
                  dzien::wypelnij(f, {{QStringLiteral("meOpis"), opis}});
                  EXPECT_FALSE(f->isVisible()) << "the report was not saved";
              })
        .krok(QStringLiteral("TfmMszLst"), kartoteki::wybierz(maszyna))
        .krok(QStringLiteral("TfmPrcLst"), kartoteki::wybierz(zglaszajacy));
    okna.przebieg(QStringLiteral("utrzymanie_zgloszenie"),
                  [&] { dzien::nacisnij(zgloszenia, QStringLiteral("sbDodaj")); });
    kartoteki::sprawdzPrzebieg(okna, 1, 1);
    return jeden(QStringLiteral("SELECT MAX(ID) FROM SERWIS_ZGLOSZENIA WHERE FK_SZG_MSZ = ?"), {maszyna});
}

// The RW of the part from "Magazyn › Wydania": its one line names the order under "Dotyczy zlecenia"
// (the order chosen with the field's button), saved and approved. Its key.
QString rwDlaZlecenia(const QString &prd, double ilosc, const QString &zlecenie)
{
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    if (!wydania)
        return {};
    const QString rodzaj = jeden(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'"));
    qsizetype linie = 0;
    dzien::Okna okna;
    const QString zatwierdz = QStringLiteral("btZatwierdz");
    okna.krok(QStringLiteral("TfmDkmLst"), kartoteki::wybierz(rodzaj))
        .krok(QStringLiteral("TfrDewEdc"), kartoteki::przycisk(zatwierdz))
        .krok(QStringLiteral("TfmSmgWdLst"),
              [&](QWidget *o) {
                  kartoteki::wybierz(prd)(o);
                  // The stock picker stays open for further lines.
                  if (o->isVisible()) {
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
                  }
              })
        .krok(QStringLiteral("TfmSrwLst"), kartoteki::wybierz(zlecenie))
        .krok(QStringLiteral("TfrRbfEdc"),
              [&](QWidget *o) {
                  ++linie;
                  EXPECT_TRUE(dzien::przyciskPola(o, "edFkSrw"));
                  dzien::wypelnij(o, {{QStringLiteral("meIlosc_Jm"), ilosc}});
                  EXPECT_FALSE(o->isVisible()) << "the line was not saved";
              })
        .krok(QStringLiteral("TfmRbfLst"), kartoteki::przycisk(zatwierdz))
        .krok(QStringLiteral("TfrDewZatwierdzDlg"), kartoteki::przycisk(zatwierdz));
    okna.przebieg(QStringLiteral("utrzymanie_rw"), [&] { dzien::nacisnij(wydania, QStringLiteral("sbDodaj")); });
    kartoteki::sprawdzPrzebieg(okna, linie, 1);
    return jeden(QStringLiteral("SELECT MAX(P.FK_DEW) FROM DOKUMENTY_POZYCJE P WHERE P.FK_DPZ_SRW = ?"), {zlecenie});
}

TEST(CzescZlecenia, CzescZMagazynuWKoszcieZleceniaWydrukuIAnalizie)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("UR-DOSTAWCA"), QStringLiteral("Dostawca części"));
    const QString pasek = dzien::towar(QStringLiteral("UR-PASEK"), 1);
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{pasek, 10, 0.8}}, QStringLiteral("utrzymanie_pz")).isEmpty());
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES ('UR-PRASA', 'Prasa krawędziowa')")));
    const QString prasa = jeden(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'UR-PRASA'"));
    ASSERT_TRUE(dzien::wykonaj(
        QStringLiteral("INSERT INTO PRACOWNICY (KOD, IMIE, NAZWISKO) VALUES ('UR-MECHANIK', 'Jan', 'Mechanik')")));
    const QString mechanik = jeden(QStringLiteral("SELECT ID FROM PRACOWNICY WHERE KOD = 'UR-MECHANIK'"));

    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("zgłoszenie awarii"));
    TxfmListaBazowa *zgloszenia = dzien::otworzListe({QStringLiteral("CMMS"), QStringLiteral("Zgłoszenia awarii")});
    ASSERT_NE(zgloszenia, nullptr);
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // no failure of the dictionary named
    const QString awaria = zgloszenie(zgloszenia, prasa, mechanik, QStringLiteral("Pęknięty pasek napędu"));
    ASSERT_FALSE(awaria.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano awarii. Czy mimo to zapisać zgłoszenie?")});

    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("zlecenie ze zgłoszenia"));
    zgloszenia->Refresh(awaria.toInt());
    ASSERT_EQ(QString::number(zgloszenia->BiezaceId()), awaria);
    komunikaty.clear();
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrSrwEdc"), [](QWidget *f) {
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
        EXPECT_FALSE(f->isVisible()) << "the order was not saved";
    });
    okna.przebieg(QStringLiteral("utrzymanie_zlecenie"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(zgloszenia, QStringLiteral("sbZlecenie"))); });
    kartoteki::sprawdzPrzebieg(okna, 1, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    const QString zlecenie = jeden(QStringLiteral("SELECT ID FROM SERWIS WHERE FK_SRW_SZG = ?"), {awaria});
    ASSERT_FALSE(zlecenie.isEmpty());

    // The orders' list stays open in its tab while the part is issued in another.
    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("część z magazynu"));
    TxfmListaBazowa *otwarte = dzien::otworzListe({QStringLiteral("CMMS"), QStringLiteral("Zlecenia")});
    ASSERT_NE(otwarte, nullptr);
    const QString numer = jeden(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = ?"), {zlecenie});
    const auto kosztNaLiscie = [&numer](const QList<dzien::Wiersz> &wiersze) {
        for (const dzien::Wiersz &w : wiersze)
            if (w.value(QStringLiteral("Numer")) == numer)
                return w.value(QStringLiteral("Koszt rzeczywisty (PLN)"), QStringLiteral("(no column)"));
        return QStringLiteral("(no row)");
    };
    EXPECT_EQ(kosztNaLiscie(dzien::odswiezone(otwarte)), QStringLiteral("0,00"));
    komunikaty.clear();
    const QString rw = rwDlaZlecenia(pasek, 2, zlecenie);
    ASSERT_FALSE(rw.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(kosztNaLiscie(dzien::wiersze(otwarte)), QStringLiteral("1,60"))
        << "the open list did not follow the issue";
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {rw}), QStringLiteral("2"));
    EXPECT_EQ(jeden(QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ?"), {pasek}).toDouble(),
              8);

    // The order's actual cost in its list, as "Wydane części" values the issue.
    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("koszt zlecenia"));
    TxfmListaBazowa *zlecenia = dzien::otworzListe({QStringLiteral("CMMS"), QStringLiteral("Zlecenia")});
    ASSERT_NE(zlecenia, nullptr);
    EXPECT_EQ(kosztNaLiscie(dzien::odswiezone(zlecenia)), QStringLiteral("1,60")) << qPrintable(
        dzien::wierszeZBazy(QStringLiteral("SELECT ILOSC, CENA_ZAKUPU, RD_STATUS, RD_DKM_GRUPA, RD_DKM_KIERUNEK, "
                                           "FK_DPZ_SRW FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ?"),
                            {rw})
            .join(u'\n'));

    // Its print carries the cost among the actual costs.
    komunikaty.clear();
    const QString tekst = utrzymanie::wydrukZlecenia(zlecenia, zlecenie, QStringLiteral("utrzymanie_zlecenie"));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    const qsizetype rzeczywiste = tekst.indexOf(QStringLiteral("Koszty rzeczywiste"));
    EXPECT_GE(rzeczywiste, 0) << qPrintable(tekst);
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("Koszt rzeczywisty:\\s*1,60")))) << qPrintable(tekst);
    EXPECT_TRUE(
        tekst.mid(rzeczywiste).contains(QRegularExpression(QStringLiteral("CZĘŚĆ\\s+Towar UR-PASEK\\s+1,60\\n"))))
        << qPrintable(tekst);

    // "Analiza kosztów" counts it.
    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("analiza kosztów"));
    komunikaty.clear();
    EXPECT_EQ(utrzymanie::sumaAnalizy(QStringLiteral("63"), "TfmMszKosztyPv", "SSZ_KOSZT"), QStringLiteral("1,60"));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

}   // namespace
