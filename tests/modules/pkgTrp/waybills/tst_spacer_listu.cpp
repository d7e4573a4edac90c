// SPDX-License-Identifier: GPL-3.0-or-later
// A dispatcher's waybill from the logic's own "Dodaj", as the waybill list will call it: the route
// and the vehicle chosen in their real list windows, the form with the vehicle's default driver and
// a second driver added in its tab, confirmed; "Edytuj" changes the internal number and removes a
// driver; "Usuń" deletes the waybill with its drivers. Each row read back through the test's own
// connection. A user without the right "Transport" gets the rights message, no window, no change.

#include "Convert.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LpeTestSupport.h"
#include "uvynZakladki.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "uxfrLista.h"

#include <QTabWidget>

using namespace trp_test;

namespace {

// The row of key id chosen in a list window by a double click.
void wybierzZOkna(QWidget *okno, int id)
{
    auto *lista = qobject_cast<TxfmListaBazowa *>(qobject_cast<TxfrLista *>(okno)->RamkaAktywna);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    lista->tvMainCellDblClick(lista->tvMain->focusedRow(), 0);
}

TxfmListaZalezna *kierowcy(TfrLpeEdc &f)
{
    return f.Zakladki ? f.Zakladki->Lista(f.lciKierowcyTab) : nullptr;
}

QString stan(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT E.NUMER_WEWNETRZNY || '|' || E.FK_TRS || '|' || E.FK_TSM || '|' || E.NOWY || "
                                "'|' || COALESCE((SELECT LIST(FK_PRC, ',') FROM (SELECT FK_PRC FROM LPE_2_PRC WHERE "
                                "FK_LPE = E.ID ORDER BY FK_PRC)), '') FROM LISTY_PRZEWOZOWE_EWIDENCJA E WHERE E.ID = ")
                 + lpe);
}

TEST_F(Trp, SpacerListuDodajEdytujUsun)
{
    prawa(QStringLiteral("UPR_LGS"));
    magazynZaladunkowy();
    const QString domyslny = pracownik(QStringLiteral("SPACER-LPE-KRW1"));
    const QString drugi = pracownik(QStringLiteral("SPACER-LPE-KRW2"));
    const QString tsm = pojazd(QStringLiteral("SPACER-LPE-TSM"), 0, domyslny);
    const QString trs = trasa(QStringLiteral("SPACER-LPE-TRS"));
    ListaZastepcza pracownicy("MI_PRC");
    pracownicy.wynik = drugi.toInt();
    QStringList okna;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    QString lpe;
    int wierszePrzed = -1, wierszePo = -1, widoczneWTrakcie = -1;
    QString wyjazd;
    ModalDriver kierowca;
    kierowca.then(okno)
        .then([&](QWidget *w) { wybierzZOkna(w, trs.toInt()); })
        .then(okno)
        .then([&](QWidget *w) { wybierzZOkna(w, tsm.toInt()); })
        .then(okno)
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrLpeEdc *>(w);
            lpe = f->PkValue;
            wierszePrzed = kierowcy(*f)->tvMain->rowCount();
            wyjazd = f->dtPlanData_Wyjazdu->text() + u' ' + f->dtPlanGodzina_Wyjazdu->text();
        })
        .press(QStringLiteral("sbDodaj"))   // the drivers tab's own "Dodaj"
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrLpeEdc *>(w);
            wierszePo = kierowcy(*f)->tvMain->rowCount();
            widoczneWTrakcie =
                liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe);
            f->resize(640, 520);
            zrzutOkna(f, "trp_spacer_list_szczegoly");
            if (auto *taby = f->lcgTabbed->findChild<QTabWidget *>()) {
                taby->setCurrentIndex(1);
                zrzutOkna(f, "trp_spacer_list_kierowcy");
                taby->setCurrentIndex(0);
            }
        })
        .type(QStringLiteral("edNumer_Wewnetrzny"), QStringLiteral("WEW-1"))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    // The application's day, not the clock's, is the planned departure's.
    const QDateTime dzien = AppData->Data;
    AppData->Data = QDateTime(QDate(2026, 3, 10), QTime(8, 0));
    const int id = logika<LogLpe>(kLpe).Dodaj(&params, &wartosci, nullptr);
    AppData->Data = dzien;
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, (QStringList{"TxfrLista", "TxfrLista", "TfrLpeEdc"}));
    ASSERT_GT(id, 0);
    EXPECT_EQ(QString::number(id), lpe);
    EXPECT_EQ(wierszePrzed, 1);
    EXPECT_EQ(wierszePo, 2);
    EXPECT_EQ(widoczneWTrakcie, 0);
    const QStringList kolejni = {domyslny, drugi};
    EXPECT_EQ(stan(lpe), QStringLiteral("WEW-1|%1|%2|0|%3").arg(trs, tsm, kolejni.join(u',')));
    EXPECT_EQ(stanListu(lpe).section(u'|', 1, 1), kodListu(lpe));
    // The planned departure the form proposes for a new waybill: the application's day, a time.
    EXPECT_TRUE(wyjazd.startsWith(vyn::rtl::DateToStr(QDate(2026, 3, 10)) + u' ')) << wyjazd.toStdString();
    EXPECT_GT(wyjazd.section(u' ', 1).trimmed().size(), 3) << wyjazd.toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(PLANOWANA_DATA_WYJAZDU AS VARCHAR(10)) || '|' || "
                                   "IIF(PLANOWANA_GODZINA_WYJAZDU IS NULL, 0, 1) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE "
                                   "ID = ")
                    + lpe),
              QStringLiteral("2026-03-10|1"));

    // "Edytuj": the internal number changed, the second driver removed from the tab (the question).
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const QString link =
        tekst(QStringLiteral("SELECT ID FROM LPE_2_PRC WHERE FK_LPE = %1 AND FK_PRC = %2").arg(lpe, drugi));
    ModalDriver edycja;
    edycja
        .then([&](QWidget *w) {
            auto *lista = kierowcy(*qobject_cast<TfrLpeEdc *>(w));
            lista->Refresh(link.toInt());
            EXPECT_EQ(lista->BiezaceId(), link.toInt());
        })
        .press(QStringLiteral("sbUsun"))
        .type(QStringLiteral("edNumer_Wewnetrzny"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(logika<LogLpe>(kLpe).Edytuj(id, &params, &wartosci, nullptr), id);
    EXPECT_EQ(edycja.pending(), 0);
    EXPECT_EQ(stan(lpe), QStringLiteral("WEW-1-2|%1|%2|0|%3").arg(trs, tsm, domyslny));

    // "Usuń": the waybill with its drivers, after the question.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(logika<LogLpe>(kLpe).UsunRekord(lpe, &params), 1);
    EXPECT_EQ(stan(lpe), QString());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LPE_2_PRC WHERE FK_LPE = ") + lpe), 0);
    EXPECT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'\n').toStdString();   // the two questions
}

TEST_F(Trp, SpacerListuBezPrawaNicSieNieZmienia)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("SPACER-LPE-BEZ"));
    const QString lpe = list(tsm);
    const QString przed = stanListu(lpe);
    const int listPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA"));
    prawa(QString());
    ListaZastepcza trasy("MI_TRS"), pracownicy("MI_PRC");
    FormularzZastepczy forma("MI_LPE");
    TAppMapa params, wartosci{{"LPE_ID", lpe}};
    EXPECT_LT(logika<LogLpe>(kLpe).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_LT(logika<LogLpe>(kLpe).Edytuj(lpe.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_LT(logika<LogLpe>(kLpe).UsunRekord(lpe, &params), 0);
    EXPECT_LT(logika<TLog>(kLpe2Prc).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_TRUE(trasy.wywolania.empty());
    EXPECT_TRUE(pracownicy.wywolania.empty());
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(komunikaty.count(), 4) << komunikaty.texts().join(u'\n').toStdString();
    for (const QString &t : komunikaty.texts()) {
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    }
    EXPECT_EQ(stanListu(lpe), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA")), listPrzed);
}

// The first start seeds the main warehouse as a loading warehouse. A waybill the add operation
// stored (NOWY 1) gets the insert's checks at its first confirmation: no loading warehouse (the
// picker empty) says so (-203) instead of the database's refusal, no route -202; a waybill confirmed
// before (NOWY 0) is not checked again.
TEST_F(Trp, PierwszePotwierdzenieListuSprawdzaMagazynITrase)
{
    EXPECT_EQ(liczba(QStringLiteral("SELECT ZALADUNEK FROM MAGAZYNY WHERE ID = 1")), 1)
        << "as the first start seeds it";
    const QString tsm = pojazd(QStringLiteral("SPACER-LPE-ZAL"));
    const struct
    {
        const char *nazwa;
        int nowy;
        const char *mgz, *trs;
        int wynik;
        const char *komunikat;
    } przypadki[] = {
        {"no warehouse", 1, "0", "1", -203, " Nie określono magazynu załadunkowego ! "},
        {"an empty picker", 1, "", "1", -203, " Nie określono magazynu załadunkowego ! "},
        {"no route", 1, "1", "0", -202, " Proszę wybrać trasę!"},
        {"both given", 1, "1", "1", 1, ""},
        {"confirmed before", 0, "0", "0", 1, ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        const QString lpe = list(tsm, 1, QStringLiteral("1"), p.nowy);
        TAppMapa w{{QStringLiteral("FK_MGZ"), QLatin1String(p.mgz)},
                   {QStringLiteral("FK_TRS"), QLatin1String(p.trs)},
                   {QStringLiteral("NOWY"), QStringLiteral("0")}};
        QString pole;
        EXPECT_EQ(logika<LogLpe>(kLpe).SprawdzPoprawnosc(lpe, &w, pole, true, false), p.wynik);
        EXPECT_EQ(komunikaty.texts().join(u'|'), QString::fromUtf8(p.komunikat));
    }
}

}   // namespace
