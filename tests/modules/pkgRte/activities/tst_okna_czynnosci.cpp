// SPDX-License-Identifier: GPL-3.0-or-later
// The activity list and form offscreen, made by the plug-in's registered creator and opener: the
// list's title, several rows selectable, the print of the selected rows' labels (nothing without a
// selection), the labels of three activities printed through the registered print opener into a PDF
// (two to a row, each the bar code of the key over the code), and the form saving an activity without
// an operation as NULL, read back through a second connection.

#include "RteTestSupport.h"

#include "GridTableView.h"
#include "ModalDriver.h"
#include "Report.h"
#include "Screenshots.h"
#include "uLogCzn.h"
#include "ufmCznLst.h"
#include "ufrCznEdc.h"
#include "ufrCznPrn.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uxfrDaneRaportu.h"
#include "uvynDbControls2.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QToolButton>
#include <map>
#include <memory>

using namespace rte_test;

namespace {

// The activity print of PI_CZNPRN as its registration will give it, recorded.
struct DrukZastepczy
{
    struct Wywolanie
    {
        int id, indeks;
        QString tytul;
        TAppMapa params;
    };
    DrukZastepczy() : n(IDX("PI_CZNPRN"))
    {
        stary = AppIF->Prints.Val(n);
        AppIF->Prints.InsOvr(n, [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
            wywolania.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
            return 1;
        });
    }
    ~DrukZastepczy() { AppIF->Prints.InsOvr(n, stary); }
    DrukZastepczy(const DrukZastepczy &) = delete;
    DrukZastepczy &operator=(const DrukZastepczy &) = delete;
    int n;
    TPrintOpener stary;
    std::vector<Wywolanie> wywolania;
};

class OknaCzynnosci : public OknaRte
{
protected:
    TfmCznLst *lista(TAppMapa parametry) { return ramka<TfmCznLst>("MI_CZN", std::move(parametry)); }
};

int wierszKlucza(const TxfmListaBazowa &lista, const QString &id)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toString() == id)
            return r;
    return -1;
}

TEST_F(OknaCzynnosci, ListaTytulWieleWierszyIEtykietyZaznaczonych)
{
    DrukZastepczy druk;
    // Nothing in the list yet, so nothing selected or focused: no print.
    wykonaj(QStringLiteral("DELETE FROM CZYNNOSCI"));
    auto *pusta = lista({});
    ASSERT_NE(pusta, nullptr);
    pusta->sbDrukuj->click();
    EXPECT_TRUE(druk.wywolania.empty());

    const QString otc = operacja(QStringLiteral("CZN-OKNA-OTC"));
    QStringList klucze;
    for (const char *kod : {"CZN-C", "CZN-A", "CZN-B"})
        klucze << vyn::test::wiersz("G_CZN_ID", QStringLiteral("CZYNNOSCI"), QStringLiteral("KOD, OPIS, FK_CZN_OTC"),
                                    QStringLiteral("'%1', 'opis %1', %2").arg(QLatin1String(kod), otc));
    auto *l = lista({});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · CZYNNOŚCI · "));
    EXPECT_TRUE(l->tvMain->multiSelect());
    EXPECT_FALSE(l->sbDrukuj->isHidden());
    // Sorted by code, the operation's code shown, the key hidden.
    QStringList kody;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        kody << l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString() + u'/'
                + l->tvMain->value(r, QStringLiteral("tvMainKOD_OTC")).toString();
    EXPECT_EQ(kody, QStringList({"CZN-A/CZN-OKNA-OTC", "CZN-B/CZN-OKNA-OTC", "CZN-C/CZN-OKNA-OTC"}));
    EXPECT_FALSE(l->tvMain->isColumnVisible(l->ZnajdzKolumne(QStringLiteral("ID"))));

    for (const QString &k : klucze)
        l->tvMain->selectRow(wierszKlucza(*l, k), true);
    l->sbDrukuj->click();
    ASSERT_EQ(druk.wywolania.size(), 1u);
    const auto &w = druk.wywolania[0];
    EXPECT_EQ(w.id, 1);
    EXPECT_EQ(w.indeks, IDX("MI_CZN"));
    EXPECT_EQ(w.tytul, QStringLiteral("Czynności"));
    QStringList wybrane = w.params.at(QStringLiteral("_@PK_LIST")).split(u',');
    wybrane.sort();
    QStringList oczekiwane = klucze;
    oczekiwane.sort();
    EXPECT_EQ(wybrane, oczekiwane);
    zrzutOkna(host.get(), "rte_lista_czynnosci");

    // A title of the caller's is kept.
    auto *zTytulem = lista({{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBÓR · ")}});
    ASSERT_NE(zTytulem, nullptr);
    EXPECT_EQ(zTytulem->getTitle(), QStringLiteral(" · WYBÓR · "));
}

TEST_F(OknaCzynnosci, EtykietyDwieWRzedzieKodKreskowyKluczaIKod)
{
    static const bool eksport = IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    (void)eksport;
    wykonaj(QStringLiteral("DELETE FROM CZYNNOSCI"));
    QStringList klucze;
    for (const char *kod : {"ETK-CZN-1", "ETK-CZN-2", "ETK-CZN-3"})
        klucze << vyn::test::wiersz("G_CZN_ID", QStringLiteral("CZYNNOSCI"), QStringLiteral("KOD, OPIS"),
                                    QStringLiteral("'%1', 'opis %1'").arg(QLatin1String(kod)));
    // Another activity, not selected, never printed.
    vyn::test::wiersz("G_CZN_ID", QStringLiteral("CZYNNOSCI"), QStringLiteral("KOD"), QStringLiteral("'ETK-INNA'"));

    // Through the registered opener into a PDF, as the list's print button calls it.
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("czynnosci.pdf"));
    TAppMapa p{{QStringLiteral("_@PK_LIST"), klucze.join(u',')}, {QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    const TPrintOpener drukuj = AppIF->Prints.Val(IDX("PI_CZNPRN"));
    ASSERT_TRUE(drukuj);
    EXPECT_GT(drukuj(1, IDX("MI_CZN"), QStringLiteral("Czynności"), nullptr, &p, nullptr), 0);
    ASSERT_TRUE(QFile::exists(pdf));
    vyn::test::keepCopy(pdf, QStringLiteral("rte_etykiety_czynnosci.pdf"));
    QProcess tekstPdf;
    tekstPdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tekstPdf.waitForFinished(30000) && tekstPdf.exitCode() == 0);
    QStringList linie;
    for (const QString &l : QString::fromUtf8(tekstPdf.readAllStandardOutput()).replace(u'\f', u'\n').split(u'\n'))
        if (!l.trimmed().isEmpty())
            linie << l.simplified();
    // Two labels to a row, the third under the first; the key is only in the bar code.
    EXPECT_EQ(linie, QStringList({"ETK-CZN-1 ETK-CZN-2", "ETK-CZN-3"}));
    // The bar codes as a scanner reads them off the printed page: the three keys, nothing else.
    QProcess obraz;
    obraz.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                 pdf, katalog.filePath(QStringLiteral("strona"))});
    ASSERT_TRUE(obraz.waitForFinished(30000) && obraz.exitCode() == 0);
    QProcess skaner;
    skaner.start(QStringLiteral("zbarimg"),
                 {QStringLiteral("--quiet"), QStringLiteral("--raw"), katalog.filePath(QStringLiteral("strona.png"))});
    ASSERT_TRUE(skaner.waitForFinished(30000)) << "zbarimg (zbar-tools) is needed";
    QStringList odczytane = QString::fromUtf8(skaner.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    odczytane.sort();
    QStringList oczekiwane = klucze;
    oczekiwane.sort();
    EXPECT_EQ(odczytane, oczekiwane);

    // The form as the opener prepares it: the group, the names templates read, the labels placed.
    TAppMapa parametry{{QStringLiteral("_@PK_LIST"), klucze.join(u',')}}, zmienne;
    TfrCznPrn f(1, IDX("MI_CZN"), QStringLiteral("Czynności"), nullptr, &parametry, &zmienne);
    f.AfterCreate();
    f.BeforeShow();
    EXPECT_EQ(parametry.at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("38"));
    EXPECT_EQ(f.dsCzynnosci->Aliasy(),
              QStringLiteral("ID=ID\nKOD=czynnosci_kod\nOPIS=czynnosci_opis\n"
                             "-FK_CZN_OTC=FK_CZN_OTC\nKOD_OTC=operacja_technologiczna_kod"));
    f.resize(1000, 760);
    f.show();
    QApplication::processEvents();
    zrzutOkna(&f, "rte_podglad_etykiet_czynnosci");
    const vyn::report::PreparedReport &wynik = f.frxReport1->prepare();
    ASSERT_EQ(wynik.pageCount(), 1);
    // Two 95 mm columns across an A4 sheet standing upright.
    EXPECT_EQ(wynik.sheets[0].orientation, QPageLayout::Portrait);
    struct Etykieta
    {
        QPointF kreskowy;
        bool narysowany = false;
    };
    std::map<QString, Etykieta> etykiety;
    QStringList kody;
    for (const vyn::report::PlacedMemo &m : wynik.sheets[0].memos) {
        if (m.name() == u"Kod")
            kody << m.text;
        else if (m.name() == u"KodCzynnosci") {
            etykiety[m.text] = {m.rect.topLeft(), m.barcode() != nullptr};
            if (m.barcode()) {
                // Wide bars three times the narrow ones.
                double waska = 1e9, szeroka = 0;
                for (const QRectF &kreska : m.barcode()->rects) {
                    waska = std::min(waska, kreska.width());
                    szeroka = std::max(szeroka, kreska.width());
                }
                EXPECT_DOUBLE_EQ(szeroka / waska, 3.0) << m.text.toStdString();
            }
        }
    }
    EXPECT_EQ(kody, QStringList({"ETK-CZN-1", "ETK-CZN-2", "ETK-CZN-3"}));
    ASSERT_EQ(etykiety.size(), 3u);
    const QPointF pierwsza = etykiety[klucze[0]].kreskowy;
    // 95 mm to the next column, 29 mm to the next row.
    const QPointF przesuniecia[] = {{0, 0}, {359, 0}, {0, 110}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(klucze[i].toStdString());
        ASSERT_TRUE(etykiety.count(klucze[i]));
        EXPECT_TRUE(etykiety[klucze[i]].narysowany);
        EXPECT_NEAR(etykiety[klucze[i]].kreskowy.x(), pierwsza.x() + przesuniecia[i].x(), 0.5);
        EXPECT_NEAR(etykiety[klucze[i]].kreskowy.y(), pierwsza.y() + przesuniecia[i].y(), 0.5);
    }
    EXPECT_TRUE(f.frxReport1->problems().isEmpty()) << f.frxReport1->problems().join(u'\n').toStdString();
}

// The activity form opened by its registered opener, `praca` playing the user, then the button.
int formularzCzynnosci(bool edycja, const QString &id, const std::function<void(TfrCznEdc &)> &praca,
                       const char *przycisk)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrCznEdc *>(w);
            ASSERT_NE(forma, nullptr);
            praca(*forma);
        })
        .press(QLatin1String(przycisk));
    const int n = IDX("MI_CZN");
    TAppMapa params, wartosci;
    const int wynik = AppIF->Edits.Val(n)(n, edycja, id, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(OknaCzynnosci, FormularzPustaOperacjaJakoNull)
{
    const QString otc = operacja(QStringLiteral("CZN-FORMA-OTC"));
    struct Przypadek
    {
        const char *nazwa;
        const char *kod;
        bool zOperacja;
        const char *zapisana;
    };
    for (const Przypadek &p :
         {Przypadek{"pusta pozycja", "CZN-F1", false, "NULL"}, Przypadek{"z operacją", "CZN-F2", true, "OTC"},
          Przypadek{"ten sam kod", "CZN-F1", false, "NULL"}}) {
        SCOPED_TRACE(p.nazwa);
        const int id = formularzCzynnosci(
            false, QStringLiteral("0"),
            [&](TfrCznEdc &f) {
                EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA CZYNNOŚĆ · "));
                auto *combo = f.cbFk_Otc->findChild<QComboBox *>();
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(combo->itemText(0), QStringLiteral(" "));
                f.edKod->setText(QLatin1String(p.kod));
                f.Operacja()->ChangeId(p.zOperacja ? otc.toInt() : 0);
                if (!p.zOperacja)
                    zrzutOkna(&f, "rte_forma_czynnosci");
            },
            "btZatwierdz");
        ASSERT_GT(id, 0);
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || ':' || COALESCE(CAST(FK_CZN_OTC AS VARCHAR(12)), 'NULL') FROM "
                                       "CZYNNOSCI WHERE ID = %1")
                            .arg(id)),
                  QLatin1String(p.kod) + u':' + (p.zOperacja ? otc : QLatin1String(p.zapisana)));
    }
    // Editing keeps every control editable under the edit title.
    const QString id = tekst(QStringLiteral("SELECT MIN(ID) FROM CZYNNOSCI WHERE KOD = 'CZN-F2'"));
    formularzCzynnosci(
        true, id,
        [&](TfrCznEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA CZYNNOŚCI · "));
            EXPECT_EQ(f.Operacja()->GetId(), otc.toInt());
            for (QWidget *k : std::initializer_list<QWidget *>{f.edKod, f.meOpis, f.cbFk_Otc})
                EXPECT_TRUE(k->isEnabled());
        },
        "btAnuluj");
}

}   // namespace
