// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of a contractor: only the master contractor's documents of the groups the user holds
// rights for (none: no documents), never system documents nor the unspecified contractor's, newest
// first; "Drukuj" hands the current document and the list to the document logic's print, nothing on
// an empty list.

#include "CtcTestSupport.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "ufmDewLst.h"

#include <QToolButton>

using namespace ctc_test;

namespace {

// The document logic's print standing in: it records the id and the owner it was given.
class LogDewDrukujacy : public TLog
{
public:
    LogDewDrukujacy() : TLog(IDX("MI_DEW"))
    {
        UstawPrawa(TLog::BezPrawa);
        UstawOperacje(sloty::dew::kDrukujDokument, [this](TAppMapa *, QWidget *owner, int id, TAppMapa *) {
            wydruki.push_back({id, owner});
            return 1;
        });
    }
    std::vector<std::pair<int, QWidget *>> wydruki;
};

// A document of the kind (DOKUMENTY.KOD) for the contractor, issued on the day.
QString dokument(const QString &knt, const char *rodzaj, const QString &kod, const char *dzien, int systemowy = 0)
{
    const QString id = nastepny("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "SYSTEMOWY) SELECT %1, '%2', ID, 1, %3, 1, '%4', %5 FROM DOKUMENTY WHERE KOD = '%6'")
            .arg(id, kod, knt, QLatin1String(dzien))
            .arg(systemowy)
            .arg(QLatin1String(rodzaj)));
    return id;
}

class DokumentyKontrahenta : public Crm
{
protected:
    void SetUp() override
    {
        rodzic.resize(900, 500);
        // The system constants as the login reads them.
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
            tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }

    TfmDewLst *lista(const QString &knt) { return listaZalezna<TfmDewLst>("MI_DEW", "MI_DEW", "FK_KNT", knt, rodzic); }

    // The codes in the grid's order.
    static QStringList kody(TfmDewLst &l) { return wartosciKolumny(l, "KOD"); }

    QWidget rodzic;
};

TEST_F(DokumentyKontrahenta, GrupyWedlugPrawISystemowe)
{
    const QString knt = kontrahent(QStringLiteral("DEWL-KNT"));
    dokument(knt, "ZO", QStringLiteral("DEWL-ZO"), "2026-01-05");
    dokument(knt, "PZ", QStringLiteral("DEWL-PZ"), "2026-01-02");
    dokument(knt, "WZ", QStringLiteral("DEWL-WZ"), "2026-01-04");
    dokument(knt, "FA", QStringLiteral("DEWL-FA"), "2026-01-03");
    dokument(knt, "FA", QStringLiteral("DEWL-SYS"), "2026-01-06", 1);
    const QString wszystkie = QStringLiteral("UPR_ZMW_EWD,UPR_SPR_DKM_IMD,UPR_MGZ_DST,UPR_MGZ_WDN");
    const struct
    {
        const char *opis;
        QString prawa;
        QStringList kody;   // newest first
    } przypadki[] = {
        {"all four", wszystkie, {"DEWL-ZO", "DEWL-WZ", "DEWL-FA", "DEWL-PZ"}},
        {"receipts only", QStringLiteral("UPR_MGZ_DST"), {"DEWL-PZ"}},
        {"orders and issues", QStringLiteral("UPR_ZMW_EWD,UPR_MGZ_WDN"), {"DEWL-ZO", "DEWL-WZ"}},
        {"sales only", QStringLiteral("UPR_SPR_DKM_IMD"), {"DEWL-FA"}},
        {"none of the four", QStringLiteral("UPR_CRM_KNT_EDC"), {}},
    };
    for (const auto &p : przypadki) {
        // Only these rights: the fixture's own hold document groups.
        prawa(p.prawa);
        std::unique_ptr<TfmDewLst> l(lista(knt));
        ASSERT_NE(l, nullptr) << p.opis;
        EXPECT_EQ(kody(*l), p.kody) << p.opis;
    }
    prawa(wszystkie);
    std::unique_ptr<TfmDewLst> l(lista(knt));
    kody(*l);
    obraz(&rodzic, "dew_lst");
}

// The unspecified contractor as master: nothing, although it has documents.
TEST_F(DokumentyKontrahenta, KontrahentNieokreslony)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_DKM_IMD"));
    const QString nieokreslony = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    dokument(nieokreslony, "FA", QStringLiteral("DEWL-NIEOKR"), "2026-01-07");
    std::unique_ptr<TfmDewLst> l(lista(nieokreslony));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(kody(*l).isEmpty());
}

TEST_F(DokumentyKontrahenta, DrukDokumentu)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_DKM_IMD"));
    LogDewDrukujacy druk;
    Zastepca<decltype(AppIF->Logs), TLog *> wpis(AppIF->Logs, IDX("MI_DEW"), &druk);
    std::unique_ptr<TfmDewLst> pusta(lista(kontrahent(QStringLiteral("DEWL-PUSTY"))));
    ASSERT_NE(pusta, nullptr);
    EXPECT_FALSE(pusta->sbDrukuj->isHidden());
    kody(*pusta);
    pusta->sbDrukuj->click();
    EXPECT_TRUE(druk.wydruki.empty());
    const QString knt = kontrahent(QStringLiteral("DEWL-DRUK"));
    const QString id = dokument(knt, "FA", QStringLiteral("DEWL-DRUK1"), "2026-02-01");
    std::unique_ptr<TfmDewLst> l(lista(knt));
    l->Refresh(id.toInt());
    l->sbDrukuj->click();
    ASSERT_EQ(druk.wydruki.size(), 1U);
    EXPECT_EQ(druk.wydruki.front().first, id.toInt());
    EXPECT_EQ(druk.wydruki.front().second, l.get());
}

// The walk from the contractors list: its "Dokumenty" tab lists the documents of the contractor
// under the cursor, and its print hands the document on.
TEST_F(DokumentyKontrahenta, ZZakladkiListyKontrahentow)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_DKM_IMD,UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    LogDewDrukujacy druk;
    Zastepca<decltype(AppIF->Logs), TLog *> wpis(AppIF->Logs, IDX("MI_DEW"), &druk);
    const QString knt = kontrahent(QStringLiteral("DEWL-TAB"));
    const QString id = dokument(knt, "FA", QStringLiteral("DEWL-TAB1"), "2026-03-01");
    std::unique_ptr<TfmKntLst> kontrahenci = listaKontrahentow(knt, rodzic);
    ASSERT_NE(kontrahenci, nullptr);
    ASSERT_EQ(kontrahenci->BiezaceId(), knt.toInt());
    auto *l = listaZakladki<TfmDewLst>(*kontrahenci, kontrahenci->tsDokumenty);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(kody(*l), QStringList{QStringLiteral("DEWL-TAB1")});
    l->sbDrukuj->click();
    ASSERT_EQ(druk.wydruki.size(), 1U);
    EXPECT_EQ(druk.wydruki.front().first, id.toInt());
}

}   // namespace
