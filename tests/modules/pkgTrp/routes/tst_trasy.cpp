// SPDX-License-Identifier: GPL-3.0-or-later
// Routes and their stops: the route list without system routes, the stop list's order buttons and
// its renumbering after a change, the stop logic's move refused for an unknown stop, and the route
// form with its stops as the user sees it.

#include "GridTableView.h"
#include "ModalDriver.h"
#include "TrpTestSupport.h"
#include "uLogTpz.h"
#include "ufmTpzLstZal.h"
#include "ufmTrsLst.h"
#include "ufrTrsEdc.h"

#include <QToolButton>

using namespace trp_test;

namespace {

// The stop logic of MI_TPZ recorded for the test's span: slot 0 records what it is sent.
class LogTpzZapis : public TLog
{
public:
    LogTpzZapis() : TLog(IDX("MI_TPZ"))
    {
        UstawPrawa(TLog::BezPrawa);
        UstawOperacje(0, [this](TAppMapa *params, QWidget *, int id, TAppMapa *wynik) {
            wywolania.push_back(params ? *params : TAppMapa());
            EXPECT_EQ(id, 0);
            EXPECT_EQ(wynik, nullptr);
            return 1;
        });
    }
    std::vector<TAppMapa> wywolania;
};

struct Przystanki
{
    Przystanki() : stary(AppIF->Logs.Val(kTpz)) { AppIF->Logs.InsOvr(kTpz, &log); }
    ~Przystanki() { AppIF->Logs.InsOvr(kTpz, stary); }
    Przystanki(const Przystanki &) = delete;
    Przystanki &operator=(const Przystanki &) = delete;
    TLog *stary;
    LogTpzZapis log;
};

// The stop list of the route as the route form's tab makes it, on its parent.
TfmTpzLstZal *listaPrzystankow(const QString &trs, QWidget &rodzic)
{
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_TRS")}, {QStringLiteral("_@FK_VALUE"), trs}};
    rodzic.resize(600, 300);
    return qobject_cast<TfmTpzLstZal *>(AppIF->fmLista(kTpz, kTpz, kTpz, &params, &rodzic));
}

TEST_F(Trp, ListaTrasBezTrasSystemowych)
{
    const QString trs = trasa(QStringLiteral("TRS-LISTA"));
    const QString systemowa = tekst(QStringLiteral("SELECT TRS_ND FROM STALE_SYSTEMOWE"));
    ASSERT_FALSE(systemowa.isEmpty());
    for (const bool zParametrem : {false, true}) {
        SCOPED_TRACE(zParametrem);
        TAppMapa params;
        if (zParametrem)
            params[QStringLiteral("_@NO_SYS_RECORDS")] = QStringLiteral("1");
        QWidget rodzic;
        rodzic.resize(700, 300);
        auto *lista = qobject_cast<TfmTrsLst *>(AppIF->fmLista(kTrs, kTrs, kTrs, &params, &rodzic));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->getTitle().trimmed(), QStringLiteral("· LISTA TRAS ·"));
        EXPECT_EQ(kolumny(*lista, true), (QStringList{"KOD", "CZAS_TEXT", "DLUGOSC", "OPIS"}));
        lista->Refresh(trs.toInt());
        EXPECT_EQ(lista->BiezaceId(), trs.toInt());
        QStringList klucze;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            klucze << lista->tvMain->value(r, QStringLiteral("ID")).toString();
        EXPECT_FALSE(klucze.contains(systemowa));
        EXPECT_TRUE(klucze.contains(trs));
        if (!zParametrem)
            zrzutOkna(&rodzic, "trp_trasy_lista");
    }
}

TEST_F(Trp, PrzyciskiKolejnosciWysylajaSasiedniaPozycje)
{
    const QString trs = trasa(QStringLiteral("TRS-PRZYCISKI"));
    const QString mjs = miejscowosc(QStringLiteral("MJS-PRZYCISKI"));
    QStringList stopy;
    for (int p = 1; p <= 4; ++p)
        stopy << przystanek(trs, mjs, p);
    Przystanki zapis;
    QWidget rodzic;
    TfmTpzLstZal *lista = listaPrzystankow(trs, rodzic);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->sbWyzej->toolTip(), QStringLiteral("Zmień kolejność"));
    EXPECT_EQ(lista->sbNizej->toolTip(), QStringLiteral("Zmień kolejność"));
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    lista->Refresh(stopy[2].toInt());   // the stop at position 3
    ASSERT_EQ(lista->BiezaceId(), stopy[2].toInt());
    lista->sbWyzej->click();
    lista->sbNizej->click();
    lista->ControlsDep(2);   // no direction
    ASSERT_EQ(zapis.log.wywolania.size(), 2u);
    const auto wyslane = [&](int i) -> QString {
        return AppLog::vynValue(&zapis.log.wywolania[i], QStringLiteral("ID_TPZ")) + u'>'
            + AppLog::vynValue(&zapis.log.wywolania[i], QStringLiteral("KOLEJNOSC"));
    };
    EXPECT_EQ(wyslane(0), stopy[2] + QStringLiteral(">2"));
    EXPECT_EQ(wyslane(1), stopy[2] + QStringLiteral(">4"));

    // An empty list: the buttons send nothing.
    QWidget pusty;
    TfmTpzLstZal *bez = listaPrzystankow(trasa(QStringLiteral("TRS-PRZYCISKI-0")), pusty);
    ASSERT_NE(bez, nullptr);
    bez->sbWyzej->click();
    bez->sbNizej->click();
    EXPECT_EQ(zapis.log.wywolania.size(), 2u);
}

TEST_F(Trp, PrzesuniecieINumeracjaPrzezBaze)
{
    const QString trs = trasa(QStringLiteral("TRS-RUCH"));
    const QString mjs = miejscowosc(QStringLiteral("MJS-RUCH"));
    QStringList stopy;
    for (int p : {2, 5, 7})
        stopy << przystanek(trs, mjs, p);
    QWidget rodzic;
    TfmTpzLstZal *lista = listaPrzystankow(trs, rodzic);
    ASSERT_NE(lista, nullptr);
    // A place list closed adds nothing and leaves the positions as they were.
    {
        ListaZastepcza miejscowosci("MI_MJS");
        TAppMapa wartosci, params;
        EXPECT_LE(lista->DodajRekord(&wartosci, &params), 0);
        EXPECT_EQ(miejscowosci.wywolania.size(), 1u);
    }
    EXPECT_EQ(pozycje(trs), QStringLiteral("2 5 7"));
    // After a change that succeeded the route is numbered 1 … n; after one that failed it is not.
    lista->UstawKolejnosc(0);
    EXPECT_EQ(pozycje(trs), QStringLiteral("2 5 7"));
    lista->UstawKolejnosc(stopy[0].toInt());
    EXPECT_EQ(pozycje(trs), QStringLiteral("1 2 3"));
    // The last stop moved up: the database gives it the position above; the list shows the order.
    lista->Refresh(stopy[2].toInt());
    lista->sbWyzej->click();
    EXPECT_EQ(pozycje(trs), QStringLiteral("1 3 2"));
    EXPECT_EQ(lista->BiezaceId(), stopy[2].toInt());
    // Moved up from the top: nothing changes.
    lista->Refresh(stopy[0].toInt());
    lista->sbWyzej->click();
    EXPECT_EQ(pozycje(trs), QStringLiteral("1 3 2"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(Trp, PrzesuniecieNieznanegoPrzystankuOdrzucone)
{
    TAppMapa params{{QStringLiteral("ID_TPZ"), QStringLiteral("987654")},
                    {QStringLiteral("KOLEJNOSC"), QStringLiteral("1")}};
    EXPECT_EQ(TLog::OperacjaObiektu(kTpz, LogTpz::sZmienKolejnosc, &params, nullptr, 0, nullptr), -1326);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.texts()[0].contains(QStringLiteral("Przekazano błędne parametry wejściowe")))
        << komunikaty.texts()[0].toStdString();
}

TEST_F(Trp, FormularzTrasyZPrzystankami)
{
    const QString trs = trasa(QStringLiteral("TRS-OBRAZ"));
    wykonaj(QStringLiteral("UPDATE TRASY SET CZAS_PODROZY_DNI = 2, CZAS_PODROZY_GODZINY = 5 WHERE ID = ") + trs);
    QStringList stopy;
    int p = 0;
    for (const char *kod : {"Warszawa", "Łódź", "Poznań"}) {
        const QString km = QString::number(p * 100);
        stopy << przystanek(trs, miejscowosc(QString::fromUtf8(kod)), ++p, km);
    }
    ModalDriver kierowca;
    QString tytul, dni;
    int wiersze = -1;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrTrsEdc *>(okno);
            ASSERT_NE(f, nullptr);
            okno->resize(600, 500);
            tytul = tytulFormy(f);
            dni = f->Kontrolki->GetValueFromControl(QStringLiteral("CZAS_PODROZY_DNI"));
            ASSERT_NE(f->Przystanki(), nullptr);
            wiersze = f->Przystanki()->tvMain->rowCount();
            zrzutOkna(okno, "trp_trasa_formularz");
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_EQ(AppIF->Edits.Val(kTrs)(kTrs, true, trs, &params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA TRASY ·"));
    EXPECT_EQ(dni, QStringLiteral("2"));
    EXPECT_EQ(wiersze, 3);

    // The stop form of the first stop.
    ModalDriver punkt;
    QString tytulPunktu;
    punkt
        .then([&](QWidget *okno) {
            tytulPunktu = tytulFormy(okno);
            zrzutOkna(okno, "trp_punkt_formularz");
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(AppIF->Edits.Val(kTpz)(kTpz, true, stopy[0], &params, &wartosci, nullptr), 0);
    EXPECT_EQ(tytulPunktu, QStringLiteral("· EDYCJA PUNKTU TRASY ·"));
}

}   // namespace
