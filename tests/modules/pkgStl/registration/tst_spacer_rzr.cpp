// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the register of settlements with contractors as the main window's item opens it
// (its logic the receivables'): its own "Dodaj" through the contractor's choice into the receivable's
// form, "Edytuj", then "Rozlicz" on the new row, each saved row read back through the test's own
// connection, and the settlement shown in the tab "Rozliczenia".

#include "EditorTypes.h"
#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uAppData.h"
#include "ufmRzr2Fnn2Lst.h"
#include "ufmRzrKntLst.h"
#include "ufrRzrEdc.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"

#include <QTabWidget>

using namespace stl_test;

namespace {

using SpacerRzr = StlKontrahenta;

TEST_F(SpacerRzr, DodajEdytujRozliczZOknaRejestru)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD"));
    for (const char *stala : {"WLT_PODSTAWOWA", "TKR_SYSTEMOWY"})
        AppData->Systemowe()[QLatin1String(stala)] =
            tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(stala)));
    ListaZastepcza kontrahenci("MI_KNT");
    kontrahenci.wynik = knt.toInt();
    ListaZastepcza raporty("MI_RKBWYB");
    raporty.wynik = rkb.toInt();
    FormularzZastepczy operacje("MI_FNN");
    operacje.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    const QString numer = QStringLiteral("SPACER-") + knt;
    const auto opis = [&numer] {
        return tekst(QStringLiteral("SELECT %1 || '|' || COALESCE(UWAGI, '') || '|' || FK_KNT || '|' || %2 FROM "
                                    "V_ROZRACHUNKI WHERE DEW_KOD = '%3'")
                         .arg(dwa(QStringLiteral("WARTOSC")), dwa(QStringLiteral("DO_ZAPLATY")), numer));
    };
    QStringList okna;
    QString poDodaniu, poEdycji, poRozliczeniu, wZakladce;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    ModalDriver kierowca;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .type(QStringLiteral("edDew_Kod"), numer)
        .type(QStringLiteral("meWartosc"), QStringLiteral("75"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = opis(); })
        .press(QStringLiteral("sbEdytuj"))   // the new receivable is the current row
        .then(okno)
        .then([](QWidget *w) {
            // The memo's text as the user leaves it (the driver types into line editors).
            qobject_cast<TfrRzrEdc *>(w)->meUwagi->setValue(QStringLiteral("po spacerze"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = opis(); })
        .press(QStringLiteral("btTylkoNierozliczone"))   // the settled row stays in sight
        .press(QStringLiteral("sbRozlicz"))
        .then([&](QWidget *w) {
            poRozliczeniu = opis();
            auto *rejestr = qobject_cast<TfmRzrKntLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(rejestr, nullptr);
            rejestr->pcDetails->setCurrentWidget(rejestr->tsRozliczenia);
            auto *rozliczenia = rejestr->Zakladki ? qobject_cast<TfmRzr2Fnn2Lst *>(
                                    rejestr->Zakladki->Lista(rejestr->pcDetails->indexOf(rejestr->tsRozliczenia)))
                                                  : nullptr;
            ASSERT_NE(rozliczenia, nullptr);
            const int k = rozliczenia->tvMain->columnIndex(QStringLiteral("tvMainKWOTA"));
            wZakladce = rozliczenia->tvMain->rowCount() == 1 ? rozliczenia->tvMain->value(0, k).toString() : QString();
            w->resize(1200, 700);
            vyn::test::saveScreenshot(w, QStringLiteral("stl_rejestr_rozliczenia"));
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params{{QStringLiteral("FK_KNT"), knt}};
    AppIF->fmLista(IDX("MI_RZRKNT"), false, kRzr, IDX("MI_RZRKNT"), &params, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrRzrEdc", "TfrRzrEdc"}));
    EXPECT_EQ(poDodaniu, QStringLiteral("75.00||%1|75.00").arg(knt));
    EXPECT_EQ(poEdycji, QStringLiteral("75.00|po spacerze|%1|75.00").arg(knt));
    EXPECT_EQ(poRozliczeniu, QStringLiteral("75.00|po spacerze|%1|0.00").arg(knt));
    EXPECT_EQ(fnn.wstawione.size(), 1u);
    EXPECT_EQ(wZakladce.toDouble(), 75.0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace
