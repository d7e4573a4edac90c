// SPDX-License-Identifier: GPL-3.0-or-later
// The product label print: the rows it prints for the keys asked for, the barcode condition and the
// template group, made by the registered print opener into a PDF read back with pdftotext.

#include "CatTestSupport.h"
#include "ufrPrdPrn.h"

#include "Report.h"
#include "ReportData.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "Screenshots.h"

using namespace cat_test;

namespace {

QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList kodyEtykiet(vyn::report::Report &raport)
{
    QStringList wynik;
    if (vyn::report::ReportData *d = raport.data(QStringLiteral("produkty")))
        for (bool jest = d->first(); jest; jest = d->next())
            wynik << d->text(QStringLiteral("kod"));
    wynik.sort();
    return wynik;
}

class Etykiety : public Katalog
{
protected:
    static void SetUpTestSuite()
    {
        Katalog::SetUpTestSuite();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }
    void SetUp() override
    {
        Katalog::SetUp();
        static int n = 0;
        const QString nr = QString::number(++n);
        for (const char *kod : {"EA", "EB", "EC"})
            zKodem << produkt(
                QLatin1String(kod) + nr, QStringLiteral("NAZWA, KOD_KRESKOWY"),
                QStringLiteral("'etykieta %1', '59%2'").arg(QLatin1String(kod)).arg(nowyKlucz("G_PRD_ID")));
        bezKodu = produkt(QStringLiteral("EN") + nr);
        kod = [](int id) { return wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(id)); };
    }

    static QString klucze(const QList<int> &ids)
    {
        QStringList k;
        for (const int id : ids)
            k << QString::number(id);
        return k.join(u',');
    }

    // The form as the opener makes it, with the keys asked for; its report prepared.
    std::unique_ptr<TfrPrdPrn> formularz(const QList<int> &ids, TAppMapa p = {})
    {
        parametry = std::move(p);
        parametry[QStringLiteral("_@PK_LIST")] = klucze(ids);
        zmienne.clear();
        auto f =
            std::make_unique<TfrPrdPrn>(ids.front(), IDX("MI_PRDETK"), kod(ids.front()), nullptr, &parametry, &zmienne);
        f->AfterCreate();
        return f;
    }

    QList<int> zKodem;
    int bezKodu = 0;
    std::function<QString(int)> kod;
    TAppMapa parametry;
    TAppMapa zmienne;
    QTemporaryDir katalog;
};

}   // namespace

TEST_F(Etykiety, ThreeSelectedProductsPrintThreeLabelsTitledWithTheFocusedOne)
{
    const QString pdf = katalog.filePath(QStringLiteral("etykiety.pdf"));
    TAppMapa params{{QStringLiteral("_@PK_LIST"), klucze(zKodem)}, {QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    TAppMapa zm;
    const int focused = zKodem[1];
    ASSERT_GT(AppIF->Prints.Val(IDX("PI_PRD"))(focused, IDX("MI_PRDETK"), kod(focused), nullptr, &params, &zm), 0);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = tekstPdf(pdf);
    for (const int id : zKodem)
        EXPECT_TRUE(tekst.contains(kod(id))) << kod(id).toStdString() << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(kod(bezKodu)));
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("17"));
    vyn::test::keepCopy(pdf, QStringLiteral("etykiety.pdf"));

    auto f = formularz(zKodem);
    QStringList oczekiwane;
    for (const int id : zKodem)
        oczekiwane << kod(id);
    oczekiwane.sort();
    EXPECT_EQ(kodyEtykiet(*f->frxReport1), oczekiwane);
    // The caller's title heads the form until a template names the print.
    TAppMapa p2, z2;
    TfrPrdPrn g(focused, IDX("MI_PRDETK"), kod(focused), nullptr, &p2, &z2);
    EXPECT_EQ(g.stxTytul->text(), kod(focused));
}

TEST_F(Etykiety, ARequiredBarcodeLeavesOutProductsWithoutOne)
{
    const TAppMapa wymagany{{QStringLiteral("WYMAGANY_KOD_KRESKOWY"), QStringLiteral("1")}};
    const struct
    {
        const char *opis;
        QList<int> ids;
        TAppMapa params;
        int etykiety;
    } przypadki[] = {
        {"barcode required, one without", {zKodem[0], bezKodu, zKodem[2]}, wymagany, 2},
        {"barcode required, none has one", {bezKodu}, wymagany, 0},
        {"not required", {zKodem[0], bezKodu}, {}, 2},
        {"required \"0\"", {bezKodu}, {{QStringLiteral("WYMAGANY_KOD_KRESKOWY"), QStringLiteral("0")}}, 1},
    };
    for (const auto &p : przypadki) {
        auto f = formularz(p.ids, p.params);
        const QStringList kody = kodyEtykiet(*f->frxReport1);
        EXPECT_EQ(kody.size(), p.etykiety) << p.opis;
        if (p.params.count(QStringLiteral("WYMAGANY_KOD_KRESKOWY")) && p.etykiety < p.ids.size()) {
            EXPECT_FALSE(kody.contains(kod(bezKodu))) << p.opis;
        }
    }
}

TEST_F(Etykiety, ACallersOwnTemplateGroupIsKept)
{
    for (const auto &[dana, oczekiwana] :
         {std::pair{QString(), QStringLiteral("17")}, {QStringLiteral("99"), QStringLiteral("99")}}) {
        TAppMapa p;
        if (!dana.isEmpty())
            p[QStringLiteral("_@WSC_GRUPA")] = dana;
        zmienne.clear();
        parametry = p;
        TfrPrdPrn f(zKodem[0], IDX("MI_PRDETK"), QStringLiteral("x"), nullptr, &parametry, &zmienne);
        EXPECT_EQ(parametry[QStringLiteral("_@WSC_GRUPA")], oczekiwana);
    }
    EXPECT_EQ(TfrPrdPrn::AliasyProduktow().split(u'\n').size(), 25);
    EXPECT_TRUE(TfrPrdPrn::AliasyProduktow().startsWith(QStringLiteral("-ID=ID\nKOD=kod\n")));
}
