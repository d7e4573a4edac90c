// SPDX-License-Identifier: GPL-3.0-or-later
// The issue-line list made by the plug-in's registered creator: the information panel with and
// without a price list, the sales document whose lines are locked by a linked document, the search
// modes, adding by a typed code or from the stock list, the discount recalculation, confirming and
// the "get_dew" command. The sales logic and the stock list are stand-ins at their numbers.

#include "ZatwierdzonySql.h"
#include "DataSetModel.h"
#include "GridTableView.h"
#include "RbfTestSupport.h"
#include "uAppData.h"
#include "ufmRbfLst.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace lin_test;

namespace {

class ListaWydan : public Linie
{
protected:
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_SPR_WSZ,") + vyn::test::PrawaLogiki();
        host = std::make_unique<QWidget>();
        host->resize(1100, 600);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Uzytkownik().erase(QStringLiteral("SPRZEDAZ_BEZ_LISTY_ASORTYMENTU"));
    }
    // An issue document of the group with the price list (0: none).
    static QString wydanie(int grupa, const QString &cennik)
    {
        const QString dew = dokument(grupa);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = %1, KNT_KOD = 'ODBIORCA %2' WHERE ID = %2")
                    .arg(cennik, dew));
        return dew;
    }
    TfmRbfLst &otworz(const QString &dew, TAppMapa p = {})
    {
        lista.reset();
        parametry = std::move(p);
        parametry["_@FK_FIELD"] = "FK_DEW";
        parametry["_@FK_VALUE"] = dew;
        const int n = IDX("MI_RBF");
        lista.reset(qobject_cast<TfmRbfLst *>(AppIF->fmLista(n, n, n, &parametry, host.get())));
        if (!lista)
            throw std::runtime_error("no TfmRbfLst");
        host->show();
        QApplication::setActiveWindow(host.get());
        lista->Refresh(0);
        lista->OnShow();
        QCoreApplication::processEvents();
        return *lista;
    }
    std::vector<QWidget *> cennikowe(TfmRbfLst &l)
    {
        return {l.laCennik, l.laBrutto, l.laRabat, l.meRabat, l.laProcent, l.sbPrzelicz};
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmRbfLst> lista;
    TAppMapa parametry;
};

// The list's stock window: notes the parameters it was opened with and chooses nothing.
struct ListaStanu
{
    ListaStanu()
        : zastepca(AppIF->ListWindows, IDX("MI_SMGWD"), [this](bool, int, int, TAppMapa *p, QWidget *) {
              wywolania.push_back(p ? *p : TAppMapa());
              return 0;
          })
    {}
    std::vector<TAppMapa> wywolania;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

TEST_F(ListaWydan, PanelZCennikiemIBez)
{
    const QString prd = produkt();
    const QString bez = wydanie(0, "0");
    liniaWydania(bez, prd, "2");
    const QString usunieta = liniaWydania(bez, prd, "3");
    rbf().Usun(usunieta, nullptr);
    TfmRbfLst &l = otworz(bez);
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    EXPECT_TRUE(l.laDokument->text().startsWith(QStringLiteral("P/") + bez + QStringLiteral(" z dn. ")));
    EXPECT_EQ(l.laKontrahent->text(), QStringLiteral("ODBIORCA ") + bez);
    EXPECT_EQ(l.tvMain->rowCount(), 1);   // the removed line stays hidden
    EXPECT_FALSE(l.sbKlonuj->isVisible());
    for (QWidget *u : cennikowe(l))
        EXPECT_FALSE(u->isVisible()) << u->objectName().toStdString();
    EXPECT_FALSE(l.laDkm_Grupa->isVisible());
    EXPECT_FALSE(l.edFk_Cnn->isVisible());
    lin_test::obraz(host.get(), "rbflst_bez_cennika");
    // Adding without a code: the stock list, with no price list.
    ListaStanu stan;
    l.tvMain->setFocus();
    l.DodajRekord(nullptr, nullptr);
    ASSERT_EQ(stan.wywolania.size(), 1u);
    EXPECT_EQ(stan.wywolania[0].at("FK_CNN"), "0");
    EXPECT_EQ(stan.wywolania[0].at("_@XFRLISTA_DODAJ"), QString::number(IDX("MI_RBF")));

    const QString z = wydanie(0, "1");
    liniaWydania(z, prd, "2");
    TfmRbfLst &c = otworz(z);
    for (QWidget *u : cennikowe(c))
        EXPECT_TRUE(u->isVisible()) << u->objectName().toStdString();
    EXPECT_TRUE(c.laBrutto->text().startsWith(QStringLiteral(" PODSTAWOWY ( "))) << c.laBrutto->text().toStdString();
    EXPECT_EQ(c.Cennik(), 1);
    lin_test::obraz(host.get(), "rbflst_z_cennikiem");
}

// A sales document with a document linked by kind 1 (slot 4 of the sales logic counts it) hides
// adding, deleting and the search; without one they stay.
TEST_F(ListaWydan, SprzedazZPowiazanymDokumentem)
{
    struct LogSprzedazy : TLog
    {
        LogSprzedazy() : TLog(IDX("MI_SEW"))
        {
            UstawOperacje(4, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
                dokument = id;
                return ile;
            });
        }
        int ile = 0;
        int dokument = 0;
    };
    // The sales table is not among this program's objects: the stand-in logic says so when made.
    komunikaty.expect(QStringLiteral("Nie znaleziono obiektu sql [ %1 ]").arg(IDX("MI_SEW")));
    LogSprzedazy sprzedaz;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_SEW"), &sprzedaz);
    for (const int ile : {1, 0}) {
        SCOPED_TRACE(ile);
        sprzedaz.ile = ile;
        const QString dew = wydanie(1, "1");
        TfmRbfLst &l = otworz(dew);
        EXPECT_EQ(sprzedaz.dokument, dew.toInt());
        EXPECT_EQ(l.sbDodaj->isVisible(), ile == 0);
        EXPECT_EQ(l.sbUsun->isVisible(), ile == 0);
        EXPECT_EQ(l.paFilters->isVisible(), ile == 0);
    }
}

TEST_F(ListaWydan, TrybySzukaniaIF6)
{
    TfmRbfLst &l = otworz(wydanie(0, "0"));
    EXPECT_EQ(l.TrybWyszukiwania(), 1);
    EXPECT_EQ(l.btTrybWyszukiwania->text(), QStringLiteral("Kod\nasortymentu"));
    EXPECT_TRUE(l.btTrybWyszukiwania->styleSheet().contains(QStringLiteral("#c6ff9b")));
    l.miZmien_Tryb_Wyszukiwania->trigger();
    EXPECT_EQ(l.btTrybWyszukiwania->text(), QStringLiteral("Numer\nseryjny"));
    EXPECT_TRUE(l.btTrybWyszukiwania->styleSheet().contains(QStringLiteral("#c4d9ff")));
    l.miZmien_Tryb_Wyszukiwania->trigger();
    EXPECT_EQ(l.TrybWyszukiwania(), 1);
    l.ZmienTrybWyszukiwania(0);
    EXPECT_TRUE(l.btTrybWyszukiwania->text().isEmpty());
    l.edKod->setFocus();
    QTest::keyClick(l.edKod, Qt::Key_Down);
    EXPECT_TRUE(l.tvMain->hasFocus());
}

// Enter with a code in the field adds one line by code and keeps the window; with an empty field it
// opens the stock list; a user who adds by code only is asked for the code on groups 0 and 1.
TEST_F(ListaWydan, EnterKodIListaStanu)
{
    const QString dew = wydanie(0, "1");
    const QString kod = QStringLiteral("LE") + nastepny("G_PRD_ID");
    towarNaSprzedaz({kod, QString()});
    FormaWydania forma(true);
    ListaStanu stan;
    TfmRbfLst &l = otworz(dew);
    l.edKod->setFocus();
    l.edKod->setText(kod.toLower());
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(dew)), "1");
    EXPECT_TRUE(l.edKod->hasFocus());
    EXPECT_EQ(l.edKod->selectedText(), kod.toLower());
    EXPECT_TRUE(stan.wywolania.empty());
    l.edKod->clear();
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(stan.wywolania.size(), 1u);

    AppData->Uzytkownik()[QStringLiteral("SPRZEDAZ_BEZ_LISTY_ASORTYMENTU")] = QStringLiteral("1");
    for (const int grupa : {0, 1, 2}) {
        SCOPED_TRACE(grupa);
        stan.wywolania.clear();
        komunikaty.clear();
        TfmRbfLst &g = otworz(wydanie(grupa, "0"));
        g.tvMain->setFocus();
        g.DodajRekord(nullptr, nullptr);
        if (grupa < 2) {
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wprowadź Kod asortymentu.")});
            EXPECT_TRUE(stan.wywolania.empty());
        } else {
            EXPECT_EQ(komunikaty.count(), 0);
            EXPECT_EQ(stan.wywolania.size(), 1u);
        }
    }
}

// The discount recalculation: the selected lines only, else every line of the document (removed
// ones too); 100 or more refused with nothing written, and so is a user without the document's
// edit right.
TEST_F(ListaWydan, PrzeliczenieRabatu)
{
    const QString dew = wydanie(0, "1");
    const QString prd = produkt();
    const QString a = liniaWydania(dew, prd, "1");
    const QString b = liniaWydania(dew, prd, "1");
    const QString c = liniaWydania(dew, prd, "1");
    const QString usunieta = liniaWydania(dew, prd, "1");
    rbf().Usun(usunieta, nullptr);
    const auto rabaty = [&] {
        return tekst(QStringLiteral("SELECT LIST(RABAT, '/') FROM (SELECT RABAT FROM ROZCHODY_BUFOR WHERE FK_DEW = %1 "
                                    "ORDER BY ID)")
                         .arg(dew));
    };
    TfmRbfLst &l = otworz(dew);
    ASSERT_EQ(l.tvMain->rowCount(), 3);
    l.meRabat->setValue(QStringLiteral("12,5"));
    l.tvMain->clearSelection();
    l.tvMain->selectRow(0, true);
    l.tvMain->selectRow(2, true);
    l.sbPrzeliczClick();
    EXPECT_EQ(rabaty(), QStringLiteral("-12.5000/0.0000/-12.5000/0.0000"));
    l.tvMain->clearSelection();
    l.meRabat->setValue(QStringLiteral("5"));
    l.sbPrzeliczClick();
    EXPECT_EQ(rabaty(), QStringLiteral("-5.0000/-5.0000/-5.0000/-5.0000"));
    l.meRabat->setValue(QStringLiteral("100"));
    l.sbPrzeliczClick();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wartość procentowa rabatu musi być mniejsza od 100.")});
    EXPECT_EQ(rabaty(), QStringLiteral("-5.0000/-5.0000/-5.0000/-5.0000"));
    komunikaty.clear();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WSZ");
    l.meRabat->setValue(QStringLiteral("20"));
    l.sbPrzeliczClick();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    EXPECT_EQ(rabaty(), QStringLiteral("-5.0000/-5.0000/-5.0000/-5.0000"));
    (void)a;
    (void)b;
    (void)c;
}

// The amount columns show two decimals, rounded half away, the prices the decimals they have
// beyond the precision's two, the discount percent two, while the values keep theirs.
TEST_F(ListaWydan, KwotyZDwomaMiejscami)
{
    const QString dew = wydanie(0, "1");
    liniaWydania(dew, produkt(), "2", "12.345");
    TfmRbfLst &l = otworz(dew);
    ASSERT_EQ(l.tvMain->rowCount(), 1);
    const auto komorka = [&](const char *pole) {
        return l.tvMain->displayText(0, l.ZnajdzKolumne(QString::fromLatin1(pole)));
    };
    const std::pair<const char *, const char *> przypadki[] = {
        {"CENA_WALUTA", "12,345"}, {"CENA_WALUTA_RABAT", "12,345"}, {"WARTOSC_NETTO", "24,69"},
        {"WARTOSC_VAT", "5,68"},   {"WARTOSC_BRUTTO", "30,37"},     {"RABAT", "0,00"},
    };
    for (const auto &[pole, tekst] : przypadki)
        EXPECT_EQ(komorka(pole), QString::fromLatin1(tekst)) << pole;
    EXPECT_DOUBLE_EQ(l.tvMain->value(0, QStringLiteral("CENA_WALUTA")).toDouble(), 12.345);
}

TEST_F(ListaWydan, ZatwierdzenieAnulowanieIPolecenia)
{
    const QString dew = wydanie(0, "1");
    TfmRbfLst &l = otworz(dew);
    l.tvMain->setFocus();
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można zatwierdzić pustego dokumentu.")});
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_FALSE(l.Anuluj());
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno anulować wszystkie zmiany?"));
    komunikaty.clear();
    TAppMapa w;
    EXPECT_EQ(l.ExecCmd(QStringLiteral("get_dew"), &w), 1);
    EXPECT_EQ(w["FK_DEW"], dew);
    EXPECT_EQ(w["CENA_BRUTTO"], QStringLiteral("0"));
    EXPECT_TRUE(w.count("RABAT"));
    EXPECT_EQ(l.ExecCmd(QStringLiteral("X"), &w), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Odwołanie do niestniejącej komendy X.")});
    liniaWydania(dew, produkt(), "1");
    l.Refresh(0);
    // In the discount box Enter confirms nothing.
    komunikaty.clear();
    l.meRabat->setFocus();
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(komunikaty.count(), 0);
    l.tvMain->setFocus();
    EXPECT_TRUE(l.Potwierdz());
}

}   // namespace
