// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt-line list made by the plug-in's registered creator: the document's header and lines
// (zeroed ones hidden unless asked), the search modes, adding by a typed code, the questions on
// confirming and cancelling, and the "get_dew" command.

#include "ZatwierdzonySql.h"
#include "DataSetModel.h"
#include "GridTableView.h"
#include "LinTestSupport.h"
#include "uAppData.h"
#include "ufmPbfLst.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace lin_test;
using vyn::rtl::MessageAnswer;

namespace {

class ListaLinii : public Linie
{
protected:
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_SPR_WSZ,") + vyn::test::PrawaLogiki();
        host = std::make_unique<QWidget>();
        host->resize(1000, 600);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Uzytkownik().erase(QStringLiteral("PRZYJECIE_BEZ_LISTY_ASORTYMENTU"));
    }
    TfmPbfLst &otworz(const QString &dew, TAppMapa p = {})
    {
        lista.reset();
        parametry = std::move(p);
        parametry["_@FK_FIELD"] = "FK_DEW";
        parametry["_@FK_VALUE"] = dew;
        const int n = IDX("MI_PBF");
        lista.reset(qobject_cast<TfmPbfLst *>(AppIF->fmLista(n, n, n, &parametry, host.get())));
        if (!lista)
            throw std::runtime_error("no TfmPbfLst");
        host->show();
        QApplication::setActiveWindow(host.get());
        lista->Refresh(0);
        QCoreApplication::processEvents();
        return *lista;
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmPbfLst> lista;
    TAppMapa parametry;
};

TEST_F(ListaLinii, NaglowekILinieZZerowymiNaZyczenie)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    linia(dew, prd, "2");
    const QString usunieta = linia(dew, prd, "3");
    pbf().Usun(usunieta, nullptr);
    TfmPbfLst &l = otworz(dew);
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    EXPECT_EQ(l.laDokument->text(), QStringLiteral("P/") + dew);
    EXPECT_EQ(l.laDkm_Grupa->text(), QStringLiteral("0"));
    EXPECT_FALSE(l.laDkm_Grupa->isVisible());
    EXPECT_EQ(l.tvMain->rowCount(), 1);
    EXPECT_FALSE(l.sbKlonuj->isVisible());
    lin_test::obraz(host.get(), "pbflst_tryb1");
    TfmPbfLst &z = otworz(dew, {{"ILOSC_ZEROWA", "1"}});
    EXPECT_EQ(z.tvMain->rowCount(), 2);
}

TEST_F(ListaLinii, TrybySzukaniaIF6)
{
    TfmPbfLst &l = otworz(dokument(0), {{"TRYB_WYSZUKIWANIA", "0"}});
    l.OnShow();
    const auto stan = [&]() -> QString {
        return l.btTrybWyszukiwania->text() + u'|' + l.btTrybWyszukiwania->styleSheet();
    };
    EXPECT_EQ(l.TrybWyszukiwania(), 1);
    EXPECT_EQ(l.btTrybWyszukiwania->text(), QStringLiteral("Kod\nasortymentu"));
    EXPECT_TRUE(l.btTrybWyszukiwania->styleSheet().contains(QStringLiteral("#c6ff9b")));
    const QString pierwszy = stan();
    l.miZmien_Tryb_Wyszukiwania->trigger();
    EXPECT_EQ(l.TrybWyszukiwania(), 2);
    EXPECT_EQ(l.btTrybWyszukiwania->text(), QStringLiteral("Kod\nu dostawcy"));
    EXPECT_TRUE(l.btTrybWyszukiwania->styleSheet().contains(QStringLiteral("#ff8000")));
    lin_test::obraz(host.get(), "pbflst_tryb2");
    l.btTrybWyszukiwania->click();
    EXPECT_EQ(stan(), pierwszy);
}

TEST_F(ListaLinii, PolecenieGetDew)
{
    const QString dew = dokument(0);
    TfmPbfLst &l = otworz(dew);
    TAppMapa w;
    EXPECT_EQ(l.ExecCmd(QStringLiteral("get_dew"), &w), 1);
    EXPECT_EQ(w["FK_DEW"], dew);
    EXPECT_EQ(w["RD_DKM_GRUPA"], QStringLiteral("0"));
    EXPECT_TRUE(w.count("RABAT"));
    EXPECT_EQ(l.ExecCmd(QStringLiteral("inne"), &w), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Odwołanie do niestniejącej komendy inne.")});
}

TEST_F(ListaLinii, PytaniaPrzyZatwierdzeniuIAnulowaniu)
{
    TfmPbfLst &l = otworz(dokument(0));
    l.tvMain->setFocus();
    komunikaty.answer(MessageAnswer::No);
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno zapisać pusty dokument?")});
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    EXPECT_FALSE(l.Anuluj());
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_TRUE(l.Anuluj());
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno anulować wszystkie zmiany?"));
}

// A barcode and Enter (the window's confirmation with the code field focused) add one line; the
// field is empty and focused again and the window stays open.
TEST_F(ListaLinii, KodIEnterDodajaLinie)
{
    WidokStanu stan;
    const QString dew = dokument(0);
    const QString sufiks = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY, ZAMAWIAC_PO, RD_JM_SYMBOL) VALUES "
                           "(%1, 'EN%1', 'Towar', 'B%1', 1, 'szt')")
                .arg(sufiks));
    FormaPodgladu forma(true);
    TfmPbfLst &l = otworz(dew);
    l.edKod->setFocus();
    l.edKod->setText(QStringLiteral("b") + sufiks);
    ASSERT_TRUE(l.edKod->hasFocus());
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(dew)), "1");
    EXPECT_TRUE(l.edKod->text().isEmpty());
    EXPECT_TRUE(l.edKod->hasFocus());
    EXPECT_EQ(l.tvMain->rowCount(), 1);
}

// A user who adds by code only: an empty field on a group-0 document names the code and opens no
// list; on a document of another group the stock list opens.
TEST_F(ListaLinii, PrzyjecieBezListyWymagaKodu)
{
    AppData->Uzytkownik()[QStringLiteral("PRZYJECIE_BEZ_LISTY_ASORTYMENTU")] = QStringLiteral("1");
    int listy = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> stany(AppIF->ListWindows, IDX("MI_SMGPR"),
                                                                    [&](bool, int, int, TAppMapa *, QWidget *) {
                                                                        ++listy;
                                                                        return 0;
                                                                    });
    TfmPbfLst &l = otworz(dokument(0));
    l.OnShow();
    EXPECT_EQ(l.DodajRekord(nullptr, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wprowadź Kod asortymentu.")});
    EXPECT_EQ(listy, 0);
    komunikaty.clear();
    TfmPbfLst &inna = otworz(dokument(1));
    inna.tvMain->setFocus();
    inna.DodajRekord(nullptr, nullptr);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(listy, 1);
}

// Up and Down in the code field move to the grid; other keys stay in the field.
TEST_F(ListaLinii, StrzalkiZKoduDoSiatki)
{
    const QString dew = dokument(0);
    linia(dew, produkt(), "1");
    TfmPbfLst &l = otworz(dew);
    for (const Qt::Key klawisz : {Qt::Key_Down, Qt::Key_Up}) {
        l.edKod->setFocus();
        QTest::keyClick(l.edKod, Qt::Key_A);
        ASSERT_TRUE(l.edKod->hasFocus());
        QTest::keyClick(l.edKod, klawisz);
        EXPECT_TRUE(l.tvMain->hasFocus()) << klawisz;
        l.edKod->clear();
    }
}

// The footer shows under the grid: the count of lines and the sums of the values.
TEST_F(ListaLinii, StopkaZSumami)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    linia(dew, prd, "2");
    linia(dew, prd, "3");
    TfmPbfLst &l = otworz(dew);
    ASSERT_TRUE(l.tvMain->isFooterVisible());
    ASSERT_TRUE(l.tvMain->footerWidget() && l.tvMain->footerWidget()->isVisible());
    const QStringList oczekiwane = {QStringLiteral("2 pozycje"), QStringLiteral("25,00"), QStringLiteral("5,75"),
                                    QStringLiteral("30,75")};
    QStringList teksty;
    for (int i = 0; i < oczekiwane.size(); ++i)
        teksty << l.tvMain->footerText(i);
    EXPECT_EQ(teksty, oczekiwane);
}

// Quantities show no decimals when whole and else the stored ones without trailing zeros; the
// unit purchase price the precision's two and the further stored ones, amounts two, thousands
// grouped; the values keep every digit.
TEST_F(ListaLinii, FormatyKolumn)
{
    const QString dew = dokument(0);
    const QString id = linia(dew, produkt(), "2.5");
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET CENA_ZAKUPU_JM = 1234.5678 WHERE ID = %1").arg(id));
    const QString cala = linia(dew, produkt(), "3");
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET CENA_ZAKUPU_JM = 12.4 WHERE ID = %1").arg(cala));
    TfmPbfLst &l = otworz(dew);
    ASSERT_EQ(l.tvMain->rowCount(), 2);
    const struct
    {
        const char *pole;
        const char *ulamkowa;
        const char *cala;
    } przypadki[] = {{"ILOSC_JM", "2,5", "3"},
                     {"ILOSC", "2,5", "3"},
                     {"CENA_ZAKUPU_JM", "1 234,5678", "12,40"},
                     {"WN_WALUTA", "3 086,42", "37,20"}};   // an amount by its item, two decimals
    const int r = l.tvMain->value(0, QStringLiteral("ID")).toString() == id ? 0 : 1;
    for (const auto &p : przypadki) {
        const int k = l.ZnajdzKolumne(QString::fromLatin1(p.pole));
        EXPECT_EQ(l.tvMain->displayText(r, k).replace(QChar(0xA0), u' '), QString::fromLatin1(p.ulamkowa)) << p.pole;
        EXPECT_EQ(l.tvMain->displayText(1 - r, k).replace(QChar(0xA0), u' '), QString::fromLatin1(p.cala)) << p.pole;
    }
    obraz(host.get(), "linie_przyjecia_formaty");
    EXPECT_DOUBLE_EQ(l.tvMain->value(r, QStringLiteral("CENA_ZAKUPU_JM")).toDouble(), 1234.5678);
}

}   // namespace
