// SPDX-License-Identifier: GPL-3.0-or-later
// The production report as a planner reaches it: Produkcja › Raport z produkcji opens the report
// form over the main window; a period fills the dates, "Generuj" hands them to the five lists on its
// tabs, which read the finished production of that period (an item finished and its work written
// here, read back through the lists). A user without the production right is not offered the item,
// and its command run all the same answers with the rights message and opens no form.
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "Screenshots.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace {

using namespace program;

class SpacerRaportProdukcji : public Program
{};

int wierszeRaportuWSpacerze(const TxfmListaBazowa *l)
{
    int n = 0;
    for (int r = 0; l && r < l->tvMain->rowCount(); ++r)
        n += l->tvMain->isDataRow(r) ? 1 : 0;
    return n;
}

TEST_F(SpacerRaportProdukcji, OkresGenerujIListyZNawigacji)
{
    pokazane();
    // A product finished today on an item of its serial number, and an hour of a worker's work.
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA"),
                               QStringLiteral("'SPR-PRD', 'Wyrób spaceru'"));
    const QString nsr = wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD"),
                               QStringLiteral("'SPR-NSR', ") + prd);
    wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
           QStringLiteral("FK_NSR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, DATA_ZAKONCZENIA"),
           nsr + QStringLiteral(", 'SPR-P', 1, 4, CURRENT_DATE"));

    int listy = 0;
    QString tytul;
    std::map<QString, int> wiersze;
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            ASSERT_EQ(o->objectName(), QStringLiteral("frRaportPrdFF"));
            if (auto *t = o->findChild<QLabel *>(QStringLiteral("stxTytul")))
                tytul = t->text();
            const QList<TxfmListaBazowa *> ramki = o->findChildren<TxfmListaBazowa *>();
            listy = int(ramki.size());
            for (const TxfmListaBazowa *l : ramki)
                EXPECT_EQ(wierszeRaportuWSpacerze(l), 0) << "empty until \"Generuj\"";
            // "Dzisiaj" from the period list, as the user picks it.
            auto *okres = o->findChild<vyn::widgets::ComboBoxEdit *>(QStringLiteral("cbFk_Okres"));
            auto *combo = okres ? okres->findChild<QComboBox *>() : nullptr;
            auto *od = o->findChild<vyn::widgets::DateEdit *>(QStringLiteral("dtOd"));
            ASSERT_NE(combo, nullptr);
            ASSERT_NE(od, nullptr);
            const int i = combo->findText(QStringLiteral("Dzisiaj"));
            ASSERT_GE(i, 0);
            combo->setCurrentIndex(i);
            Q_EMIT combo->activated(i);
            EXPECT_EQ(od->value().toDate(), QDate::currentDate());
            EXPECT_TRUE(nacisnij(o, "sbGeneruj"));
            for (const TxfmListaBazowa *l : ramki)
                wiersze[l->objectName()] = wierszeRaportuWSpacerze(l);
            if (auto *zakladki = o->findChild<vyn::widgets::LayoutGroup *>(QStringLiteral("lcgDetails")))
                zakladki->setItemIndex(1);
            vyn::test::saveScreenshot(o, QStringLiteral("spacer_raport_produkcji.png"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        ASSERT_TRUE(kliknij("nbgrProdukcja", "nbiRaportProdukcji"));
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }
    EXPECT_EQ(tytul, QStringLiteral(" · RAPORT Z PRODUKCJI · "));
    EXPECT_EQ(listy, 5);
    EXPECT_EQ(wiersze[QStringLiteral("fmRprPrdPrdBazLst")], 1) << "today's finished product";
    EXPECT_EQ(wiersze[QStringLiteral("fmRprPrdPrdLst")], 1);
    EXPECT_EQ(wiersze[QStringLiteral("fmRprPrdPrcLst")], 0);
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the production right, in a new session: not offered, and refused when run.
    nowaSesjaBezPrawa("UPR_PRD");
    {
        DialogAnswers odpowiedzi;
        komunikaty.clear();
        EXPECT_FALSE(kliknij("nbgrProdukcja", "nbiRaportProdukcji"));
        const int i = okno->nbMain->itemIndex(QStringLiteral("nbiRaportProdukcji"));
        ASSERT_GE(i, 0);
        okno->WykonajPolecenie(okno->nbMain->itemTag(i));
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.unanswered(), 0) << "no form opened";
        EXPECT_EQ(komunikaty.texts(), QStringList{kBezUprawnien});
    }
}

}   // namespace
