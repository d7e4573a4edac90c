// SPDX-License-Identifier: GPL-3.0-or-later
// The named functions of the document logic: the delivery history (the tree builder's inputs, over a
// recording stand-in of the builder, and the tree dialog, recorded) and the supplier's code of a
// product.

#include "DewTestSupport.h"

#include "Paths.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynStoredProc.h"

#include <QFile>
#include <memory>

using namespace dew_test;

namespace {

class Uslugi : public Rejestr
{
protected:
    void SetUp() override
    {
        Rejestr::SetUp();
        const int n = IDX("SPI_P_DDK_GENERUJ");
        m_procedura = AppIF->Procs.Val(n);
        ASSERT_NE(m_procedura, nullptr);
        m_zastepcza = std::make_unique<TvynStoredProc>(QStringLiteral("P_TST_DDK_GENERUJ"), m_procedura->getParams(),
                                                       AppDM->DbE, AppDM->DbT);
        AppIF->Procs.InsOvr(n, m_zastepcza.get());
        m_dialog = AppIF->Dialogs.Val(IDX("DI_DDK"));
        AppIF->Dialogs.InsOvr(IDX("DI_DDK"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            dialogi.push_back(w->size() + p->size());
            return 1;
        });
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("77");
    }
    void TearDown() override
    {
        AppIF->Procs.InsOvr(IDX("SPI_P_DDK_GENERUJ"), m_procedura);
        AppIF->Dialogs.InsOvr(IDX("DI_DDK"), m_dialog);
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    }

    static QVariant historia(const TvynParametry &p)
    {
        TvynParametry kopia = p;
        return IF->F(QStringLiteral("Mgz_Dostawy_Historia"), &kopia);
    }
    static QString ostatnieWejscia()
    {
        return wartosc(QStringLiteral("SELECT FIRST 1 DEW || '|' || DPZ || '|' || PRT || '|' || LGW || '|' || "
                                      "COALESCE(DDK, 'NULL') FROM T_TST_DDK_WEJSCIA ORDER BY ID DESC"))
            .toString();
    }

    std::vector<size_t> dialogi;   // the sizes of the maps each dialog got

private:
    TvynStoredProc *m_procedura = nullptr;
    std::unique_ptr<TvynStoredProc> m_zastepcza;
    TDialogOpener m_dialog;
};

TEST_F(Uslugi, HistoriaDostawyBezKlucza)
{
    const int wywolania = liczba(QStringLiteral("SELECT COUNT(*) FROM T_TST_DDK_WEJSCIA"));
    for (const TvynParametry &p : {TvynParametry(), TvynParametry(QStringLiteral("PARTIE.ID"), 0),
                                   TvynParametry(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), QStringLiteral("abc"))}) {
        komunikaty.clear();
        EXPECT_FALSE(historia(p).toBool());
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie przekazano wymaganych parametrów.")});
        EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Information);
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM T_TST_DDK_WEJSCIA")), wywolania);
    EXPECT_TRUE(dialogi.empty());
}

// Each key given reaches the builder in its place, the others as 0, with the login's key and NULL;
// the dialog opens with empty maps when the tree was built, not after a refusal.
TEST_F(Uslugi, HistoriaDostawyWejsciaIDialog)
{
    struct Przypadek
    {
        const char *klucz;
        QVariant wartosc;
        bool zbudowane;
        const char *wejscia;
    };
    const Przypadek przypadki[] = {
        {"PARTIE.ID", 12, true, "0|0|12|77|NULL"},
        {"DOKUMENTY_POZYCJE.ID", QStringLiteral("34"), true, "0|34|0|77|NULL"},
        {"DOKUMENTY_EWIDENCJA.ID", 56, true, "56|0|0|77|NULL"},
        {"PARTIE.ID", 13, false, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.klucz);
        dialogi.clear();
        EXPECT_EQ(historia(TvynParametry(QString::fromLatin1(p.klucz), p.wartosc)).toBool(), p.zbudowane);
        if (p.wejscia) {
            EXPECT_EQ(ostatnieWejscia(), QString::fromLatin1(p.wejscia));
        }
        EXPECT_EQ(dialogi, p.zbudowane ? std::vector<size_t>{0} : std::vector<size_t>());
    }
}

// The supplier's code of the link of a product and a contractor; keys that are no numbers or name
// no link find nothing, without an error.
TEST_F(Uslugi, KodUDostawcy)
{
    const QString produkt =
        wartosc(QStringLiteral("SELECT PRD_SYSTEMOWY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) VALUES (9100, %1, 2, 'AB-77')")
                .arg(produkt));
    const QString logPlik = vyn::rtl::basePath(QStringLiteral("log.vyn"));
    const qint64 poczatekLogu = QFile(logPlik).size();
    struct Przypadek
    {
        QVariant produkt;
        QVariant kontrahent;
        const char *kod;
    };
    const Przypadek przypadki[] = {
        {produkt.toInt(), QStringLiteral("2"), "AB-77"},
        {produkt.toInt(), 2, "AB-77"},
        {produkt.toInt(), QStringLiteral("1"), ""},
        {0, QStringLiteral("2"), ""},
        {produkt.toInt(), QStringLiteral("abc"), ""},
        {produkt.toInt(), QStringLiteral("2 OR 1=1"), ""},
        {produkt.toInt(), QString(), ""},
    };
    for (const Przypadek &p : przypadki) {
        TvynParametry parametry(QStringLiteral("PRODUKT::ID"), p.produkt);
        parametry.Ins(QStringLiteral("KONTRAHENT::ID"), p.kontrahent);
        EXPECT_EQ(IF->F(QStringLiteral("Prd_Kod_U_Dostawcy"), &parametry).toString(), QString::fromLatin1(p.kod))
            << p.produkt.toString().toStdString() << " " << p.kontrahent.toString().toStdString();
    }
    QFile log(logPlik);
    if (log.open(QIODevice::ReadOnly)) {
        log.seek(poczatekLogu);
        EXPECT_FALSE(QString::fromUtf8(log.readAll()).contains(QLatin1String("ERROR")));
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
