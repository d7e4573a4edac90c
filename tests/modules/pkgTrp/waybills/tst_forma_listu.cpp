// SPDX-License-Identifier: GPL-3.0-or-later
// The waybill form: the new-record state of a waybill just created, the status lock of the
// warehouse, route and vehicle, the vehicle's data, the pickers' lists, the values it saves; the
// departure and return dialog by its type.

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "LpeTestSupport.h"
#include "ufrLpeDataDlg.h"
#include "uvynDbControls2.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

using namespace trp_test;
namespace w = vyn::widgets;

namespace {

// The waybill's form opened by its opener on the row (edit mode), played by `praca`, then
// confirmed or cancelled; the form's result.
int otworzList(const QString &lpe, bool zatwierdz, const std::function<void(TfrLpeEdc &)> &praca)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrLpeEdc *>(okno);
            ASSERT_NE(f, nullptr);
            praca(*f);
        })
        .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
    // A refused save leaves the form open: it is cancelled then, and the test says so.
    bool odmowa = false;
    if (zatwierdz)
        kierowca.then([&](QWidget *) { odmowa = true; }).press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    const int wynik = AppIF->Edits.Val(kLpe)(kLpe, true, lpe, &params, &wartosci, nullptr);
    EXPECT_FALSE(odmowa) << "the form stayed open";
    return wynik;
}

QStringList pozycje(w::ComboBoxEdit *combo)
{
    QStringList teksty;
    const auto *lista = qobject_cast<const QComboBox *>(combo->inputWidget());
    for (int i = 0; lista && i < lista->count(); ++i)
        teksty << lista->itemText(i);
    return teksty;
}

bool przyciskTrasy(const TfrLpeEdc &f)
{
    const auto przyciski = f.edFk_Trs->findChildren<QToolButton *>();
    return !przyciski.isEmpty() && przyciski.front()->isEnabled();
}

double liczbaEdytora(w::CalcEdit *e)
{
    return e->value().toDouble();
}

// A second loading warehouse: a picker with one position only is disabled.
void drugiMagazynZaladunkowy()
{
    if (liczba(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE ZALADUNEK = 1")) < 2)
        wiersz("G_MGZ_ID", QStringLiteral("MAGAZYNY"), QStringLiteral("KOD, SYGNATURA, ZALADUNEK"),
               QStringLiteral("'FRM-ZALADUNKOWY', 'FRMZ', 1"));
}

TEST_F(Trp, FormaListuStanyIBlokadaStatusu)
{
    magazynZaladunkowy();
    drugiMagazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("FRM-TSM"));
    const struct
    {
        const char *nazwa;
        int status, nowy;
        bool nowyStan, zablokowane;
    } przypadki[] = {
        {"just created, status 2", 2, 1, true, false},
        {"status 1", 1, 0, false, false},
        {"status 2 after the departure", 2, 0, false, true},
        {"status 3", 3, 0, false, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString lpe = list(tsm, p.status, QStringLiteral("1"), p.nowy);
        const int wynik = otworzList(lpe, true, [&](TfrLpeEdc &f) {
            EXPECT_EQ(f.Nowy, p.nowyStan);
            for (QWidget *k : std::initializer_list<QWidget *>{f.cbFk_Mgz, f.cbFk_Tsm, f.btSamLst}) {
                EXPECT_EQ(k->isEnabled(), !p.zablokowane) << k->objectName().toStdString();
            }
            EXPECT_EQ(przyciskTrasy(f), !p.zablokowane);
            for (QWidget *k : std::initializer_list<QWidget *>{f.edNumer_Wewnetrzny, f.dtPlanData_Wyjazdu,
                                                               f.dtPlanGodzina_Wyjazdu, f.dtData_Wystawienia})
                EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
            if (p.status == 2 && p.nowy == 0) {
                f.resize(640, 520);
                zrzutOkna(&f, "trp_list_status2");
            }
        });
        EXPECT_EQ(wynik, lpe.toInt()) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(stanListu(lpe).section(u'|', 2, 3), QStringLiteral("0|%1").arg(p.status));
    }
}

TEST_F(Trp, FormaListuPojazdListyIZapisywaneWartosci)
{
    magazynZaladunkowy();
    drugiMagazynZaladunkowy();
    const QString tsm =
        wiersz("G_TSM_ID", QStringLiteral("TABOR_SAMOCHODOWY"), QStringLiteral("KOD, FK_TTS, LADOWNOSC, POJEMNOSC"),
               QStringLiteral("'FRM-TSM-DANE', 1, 1500, 30"));
    wiersz("G_TSM_ID", QStringLiteral("TABOR_SAMOCHODOWY"), QStringLiteral("KOD, FK_TTS"),
           QStringLiteral("'FRM-TSM-INNY-TYP', 0"));
    wiersz("G_MGZ_ID", QStringLiteral("MAGAZYNY"), QStringLiteral("KOD, SYGNATURA, ZALADUNEK"),
           QStringLiteral("'FRM-NIE-ZALADUNKOWY', 'FRMN', 0"));
    const QString lpe = list(pojazd(QStringLiteral("FRM-TSM-PUSTY")), 1, QStringLiteral("1"), 1);
    ListaZastepcza pojazdy("MI_TSM");
    TAppMapa zapisane;
    otworzList(lpe, true, [&](TfrLpeEdc &f) {
        // The lists: vehicles of type 1 only, loading warehouses only.
        // (in no particular order: the combo's query has none, and a vehicle's row rewritten by its
        // status may come back elsewhere)
        QStringList wPolu = pozycje(f.cbFk_Tsm);
        QStringList typu1 =
            tekst(QStringLiteral("SELECT LIST(KOD, ',') FROM TABOR_SAMOCHODOWY WHERE FK_TTS = 1")).split(u',');
        wPolu.sort();
        typu1.sort();
        EXPECT_EQ(wPolu, typu1);
        EXPECT_FALSE(pozycje(f.cbFk_Tsm).contains(QStringLiteral("FRM-TSM-INNY-TYP")));
        EXPECT_EQ(pozycje(f.cbFk_Mgz).join(u','),
                  tekst(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM MAGAZYNY WHERE ZALADUNEK = 1 "
                                       "ORDER BY ID)")));
        // A vehicle without data shows 0; the one chosen from "Lista" its capacity and load limit.
        EXPECT_EQ(liczbaEdytora(f.mePoj), 0.0);
        EXPECT_EQ(liczbaEdytora(f.meLad), 0.0);
        pojazdy.wynik = 0;
        f.btSamLst->click();   // closed without a choice: nothing changes
        EXPECT_EQ(liczbaEdytora(f.meLad), 0.0);
        pojazdy.wynik = tsm.toInt();
        f.btSamLst->click();
        EXPECT_EQ(liczbaEdytora(f.mePoj), 30.0);
        EXPECT_EQ(liczbaEdytora(f.meLad), 1500.0);
        EXPECT_FALSE(f.mePoj->isEnabled());
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("laPojJm"))->text(), QStringLiteral("m3"));
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("laLadJm"))->text(), QStringLiteral("kg"));
        // The planned departure cleared; the values saved with numbering on.
        f.dtPlanData_Wyjazdu->setValue(QVariant());
        f.WczytajWartosci(&zapisane);
    });
    ASSERT_EQ(pojazdy.wywolania.size(), 2u);
    EXPECT_TRUE(pojazdy.wywolania[0].wybierz);
    EXPECT_TRUE(pojazdy.wywolania[0].params.empty());
    EXPECT_EQ(zapisane["NUMER"], QStringLiteral("-1"));
    EXPECT_EQ(zapisane.count("KOD"), 0u);
    EXPECT_EQ(zapisane["NOWY"], QStringLiteral("0"));
    EXPECT_EQ(zapisane["PLANOWANA_DATA_WYJAZDU"], QStringLiteral("_@NULL"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_TSM || '|' || COALESCE(PLANOWANA_DATA_WYJAZDU, 'NULL') || '|' || NOWY "
                                   "FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                    + lpe),
              tsm + QStringLiteral("|NULL|0"));
}

// The dialog opened by its opener with the type, played by `praca`, then confirmed or cancelled.
int otworzDialog(const char *typ, TAppMapa &wartosci, bool zatwierdz, const std::function<void(TfrLpeDataDlg &)> &praca)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrLpeDataDlg *>(okno);
            ASSERT_NE(d, nullptr);
            praca(*d);
        })
        .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
    kierowca.then([](QWidget *) { ADD_FAILURE() << "the dialog stayed open"; }).press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    if (typ)
        params[QStringLiteral("TYP")] = QLatin1String(typ);
    const int n = AppIF->IConst(QStringLiteral("DI_LPE"));
    return AppIF->Dialogs.Val(n)(&wartosci, &params, nullptr);
}

TEST_F(Trp, DialogListuWyjazdIPowrot)
{
    const struct
    {
        const char *typ;
        const char *data1, *data2, *uwagi;
        bool drugaWidoczna;
    } przypadki[] = {
        {"0", "Wyjazd ", "Planowany powrót ", "Uwagi dot. wyjazdu", true},
        {"1", "Data powrotu ", "Planowany powrót", "Uwagi dot.powrotu ", false},
        {nullptr, "Data wyjazdu", "Planowany powrót", "Uwagi dot. wyjazdu", true},
        {"7", "Data wyjazdu", "Planowany powrót", "Uwagi dot. wyjazdu", true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.typ ? p.typ : "none");
        TAppMapa wartosci{{"DATA1", "2025-03-10"}, {"DATA2", "2025-03-09"}, {"UWAGI", "stare"}, {"INNY", "x"}};
        const int wynik = otworzDialog(p.typ, wartosci, true, [&](TfrLpeDataDlg &d) {
            EXPECT_EQ(d.lciData1->caption(), QString::fromUtf8(p.data1));
            EXPECT_EQ(d.lciData2->caption(), QString::fromUtf8(p.data2));
            EXPECT_EQ(d.lciUwagi->caption(), QString::fromUtf8(p.uwagi));
            EXPECT_EQ(w::LayoutGroup::isItemVisible(&d, QStringLiteral("lcgData2")), p.drugaWidoczna);
            EXPECT_EQ(d.meUwagi->maxLength(), 500);
            EXPECT_EQ(d.stxTytul->text(), QStringLiteral(" · LIST PRZEWOZOWY · "));
            if (p.typ && (p.typ[0] == '0' || p.typ[0] == '1'))
                zrzutOkna(&d, p.typ[0] == '0' ? "trp_dialog_wyjazd" : "trp_dialog_powrot");
        });
        // Confirmed: exactly the five keys, a planned return before the departure accepted.
        EXPECT_EQ(wynik, 1);
        QStringList klucze;
        for (const auto &[k, v] : wartosci)
            klucze << k;
        EXPECT_EQ(klucze, (QStringList{"CZAS1", "CZAS2", "DATA1", "DATA2", "UWAGI"}));
        EXPECT_EQ(wartosci["UWAGI"], QStringLiteral("stare"));
    }
    // An emptied date gives the null marker; the caller's title replaces the form's.
    TAppMapa wartosci{{"DATA1", "2025-03-10"}};
    TAppMapa params{{"_@TITLE", " · POWRÓT SAMOCHODU · "}, {"TYP", "1"}};
    ModalDriver kierowca;
    QString tytul;
    kierowca
        .then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrLpeDataDlg *>(okno);
            tytul = d->stxTytul->text();
            d->dtData1->setValue(QVariant());
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *) { ADD_FAILURE() << "the dialog stayed open"; })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(AppIF->Dialogs.Val(AppIF->IConst(QStringLiteral("DI_LPE")))(&wartosci, &params, nullptr), 1);
    EXPECT_EQ(tytul.trimmed(), QStringLiteral("· POWRÓT SAMOCHODU ·"));
    EXPECT_EQ(wartosci["DATA1"], QStringLiteral("_@NULL"));
    EXPECT_EQ(wartosci.count("DATA2"), 1u);
    // Cancelled: 0 and the map as it was.
    TAppMapa przed{{"DATA1", "2025-03-10"}, {"INNY", "x"}};
    TAppMapa anulowane = przed;
    EXPECT_EQ(otworzDialog("0", anulowane, false, [](TfrLpeDataDlg &d) { d.meUwagi->setText(QStringLiteral("y")); }),
              0);
    EXPECT_EQ(anulowane, przed);
}

}   // namespace
