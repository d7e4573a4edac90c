// SPDX-License-Identifier: GPL-3.0-or-later
// The de-kitting report on the test program's database: the approved de-kitting documents of a
// warehouse in the period whose linked receipt is approved, each with the batches of that receipt,
// printed from group 45's default template and from the built-in report.

#include "PrtTestSupport.h"

#include "MessageRecorder.h"
#include "Report.h"
#include "ufrDekompletacjaPrn.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uxfrDaneRaportu.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace raport_dekompletacji_test {

using namespace whs_test;

// What dekompletacja() hands back for one de-kitting: the document keys of the issue and of its
// receipt, and the batch number given to that receipt. The number stays empty when the receipt is
// left a draft, because it is written after the approval.
struct Dekompletacja
{
    int rw = 0;
    int pw = 0;
    QString partia;
};

// A de-kitting document issued `dni` days ago in the warehouse: an approved issue of one kit linked
// (kind 20) to a receipt of its part, approved unless `pwSzkic`; the receipt's batch is numbered.
Dekompletacja dekompletacja(int dni, int mgz, bool pwSzkic = false)
{
    Dekompletacja d;
    const int zestaw = produkt();
    // One kit is received into the same warehouse first, to match the one kit that the issue below
    // takes out.
    przyjecie(zestaw, QStringLiteral("1"), mgz);
    d.rw = naglowek("RW", mgz);
    pozycja(d.rw, zestaw, QStringLiteral("1"));
    // The date is set straight in the table while the issue is still unapproved: with dni = 10 it
    // falls ten days back, with 0 it is today.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = CURRENT_DATE - %1 WHERE ID = %2")
                .arg(dni)
                .arg(d.rw));
    zatwierdz(d.rw);
    d.pw = naglowek("PW", mgz);
    const int linia = pozycja(d.pw, produkt(), QStringLiteral("2"));
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                           "(NEXT VALUE FOR G_DPW_ID, %1, %2, 20)")
                .arg(d.rw)
                .arg(d.pw));
    // The link row is already stored here, so a draft receipt differs from the full case just in
    // its approval and its unnumbered batch.
    if (pwSzkic)
        return d;
    zatwierdz(d.pw);
    // The batch is looked up by the receipt's line, which works after the approval above. Its own
    // key then makes the number unique: batch 31 becomes DKP31.
    const int prt = wartosc(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(linia)).toInt();
    d.partia = QStringLiteral("DKP%1").arg(prt);
    wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = '%1' WHERE ID = %2").arg(d.partia).arg(prt));
    return d;
}

// The document number as the print shows it, built from the key: 12 gives K7/12. It can be the
// beginning of a longer number such as K7/123, so the test looks for it with a space or a line end
// behind it.
QString kod(int dew)
{
    return QStringLiteral("K7/%1").arg(dew);
}

class RaportDekompletacji : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // The static local makes the registration run once in the process, even when the suite is
        // set up again, as with repeated runs.
        static const bool eksport = IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        (void)eksport;
    }

    // The print's PDF text for the warehouse and period.
    QString drukuj(int mgz, const QString &od, const QString &do_, const QString &grupa = QString())
    {
        // Each call gets its own file name from the counter, so a print that writes nothing cannot
        // be mistaken for the text of the previous case.
        const QString pdf = katalog.filePath(QStringLiteral("dkm_%1.pdf").arg(++numer));
        TAppMapa parametry{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf},
                           {QStringLiteral("MGZ_ID"), QString::number(mgz)},
                           {QStringLiteral("DATA_OD"), od},
                           {QStringLiteral("DATA_DO"), do_}};
        // The group key is left out rather than passed empty, so that the print has to choose the
        // group itself. The check after printing expects it to have written 45 back into the
        // parameters.
        if (!grupa.isEmpty())
            parametry[QStringLiteral("_@WSC_GRUPA")] = grupa;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns text.
        EXPECT_GT(AppIF->Prints.Val(IDX("PI_DEWDKM"))(0, IDX("MI_DEWDKM"), QStringLiteral("Raport z dekompletacji"),
                                                      nullptr, &parametry, nullptr),
                  0);
        EXPECT_EQ(parametry[QStringLiteral("_@WSC_GRUPA")], grupa.isEmpty() ? QStringLiteral("45") : grupa);
        return pdfText(pdf);
    }

    QTemporaryDir katalog;
    int numer = 0;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(RaportDekompletacji, DokumentyOkresuZPartiamiPrzyjecia)
{
    const int mgz = magazyn(QStringLiteral("K10-DKM"), QStringLiteral("KDK"));
    // Four documents around one limit five days back: dawna lies before it, dzisiejsza after it,
    // bezPrzyjecia has a draft receipt and obca belongs to warehouse 1. The last two must stay out
    // of each print.
    const Dekompletacja dawna = dekompletacja(10, mgz);
    const Dekompletacja dzisiejsza = dekompletacja(0, mgz);
    const Dekompletacja bezPrzyjecia = dekompletacja(0, mgz, true);
    const Dekompletacja obca = dekompletacja(0, 1);
    const QString przedTygodniem = QDate::currentDate().addDays(-5).toString(Qt::ISODate);

    // Each case lists the documents it should print as pointers to the locals above. They are
    // compared by address, so the loop below has to walk the same objects and not copies.
    const struct
    {
        const char *nazwa;
        QString od, do_, grupa;
        std::vector<const Dekompletacja *> sa;
    } przypadki[] = {
        {"no dates: every approved one", QString(), QString(), QString(), {&dawna, &dzisiejsza}},
        {"only DATA_DO", QString(), przedTygodniem, QString(), {&dawna}},
        {"only DATA_OD", przedTygodniem, QString(), QString(), {&dzisiejsza}},
        {"the built-in report", QString(), QString(), QStringLiteral("999"), {&dawna, &dzisiejsza}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString tekst = drukuj(mgz, p.od, p.do_, p.grupa);
        EXPECT_TRUE(tekst.contains(QStringLiteral("RAPORT Z DEKOMPLETACJI"))) << tekst.toStdString();
        for (const Dekompletacja *d : {&dawna, &dzisiejsza}) {
            const bool jest = std::find(p.sa.begin(), p.sa.end(), d) != p.sa.end();
            EXPECT_EQ(tekst.contains(kod(d->rw) + u' ') || tekst.contains(kod(d->rw) + u'\n'), jest) << d->rw;
            EXPECT_EQ(tekst.contains(d->partia), jest) << tekst.toStdString();
            // The batch below its document.
            if (jest) {
                EXPECT_GT(tekst.indexOf(d->partia), tekst.indexOf(kod(d->rw)));
            }
        }
        // These two are looked up by document number alone, since bezPrzyjecia carries no batch
        // number to search for.
        for (const Dekompletacja *d : {&bezPrzyjecia, &obca})
            EXPECT_FALSE(tekst.contains(kod(d->rw) + u' ') || tekst.contains(kod(d->rw) + u'\n')) << d->rw;
    }
    // After the four prints, three of them without a named group, group 45 still has exactly one
    // default template.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 45 AND DOMYSLNY = 1")).toInt(), 1);

    // The data sets and variables as the templates see them.
    TAppMapa parametry{{QStringLiteral("MGZ_ID"), QString::number(mgz)},
                       {QStringLiteral("DATA_OD"), QString()},
                       {QStringLiteral("DATA_DO"), przedTygodniem}};
    TAppMapa zmienne;
    // Built directly, without printing, so that the data set names, the aliases and the variables
    // it fills can be read.
    TfrDekompletacjaPrn druk(0, IDX("MI_DEWDKM"), QStringLiteral("Raport"), nullptr, &parametry, &zmienne);
    EXPECT_EQ(druk.dsDekompletacja->NazwaUzytkownika(), QStringLiteral("dekompletacja"));
    EXPECT_EQ(druk.dsSpecyfikacja->NazwaUzytkownika(), QStringLiteral("specyfikacja"));
    for (const char *alias : {"KOD=rw_numer", "DATA_EWIDENCJI=rw_data_dekompletacji", "PRD_KOD=produkt_kod",
                              "ILOSC=ilosc", "-FK_DEW_POWIAZANY=", "PW_DATA_EWIDENCJI=pw_data_przyjecia"})
        EXPECT_TRUE(druk.dsDekompletacja->Aliasy().contains(QLatin1String(alias))) << alias;
    EXPECT_TRUE(druk.dsSpecyfikacja->Aliasy().contains(QStringLiteral("PRD_KOD=asortyment")));
    EXPECT_EQ(zmienne[QStringLiteral("DATA_DO")], przedTygodniem);
    // An empty start date must still arrive as a variable. Counting the key shows this, while
    // reading it with the index operator would add it.
    EXPECT_EQ(zmienne.count(QStringLiteral("DATA_OD")), 1u);
    const vyn::report::Design uklad = TfrDekompletacjaPrn::Uklad();
    // Fatal, because the next line dereferences the band.
    ASSERT_NE(uklad.band(QStringLiteral("DetailData1")), nullptr);
    EXPECT_EQ(uklad.band(QStringLiteral("DetailData1"))->dataName, QStringLiteral("specyfikacja"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace raport_dekompletacji_test
