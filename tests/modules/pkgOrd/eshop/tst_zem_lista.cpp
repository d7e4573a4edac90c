// SPDX-License-Identifier: GPL-3.0-or-later
// The list of customer orders with their e-shop status, opened as the e-shop link opens it (the
// document register's logic, the series of imported orders) and on its own.

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "ufmZemLst.h"

#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ord_test::wartosc;
using ord_test::wykonaj;

// A committed customer order of the series, keeping the shop order number.
QString zamowienieSklepu(const char *seria, const QString &numer)
{
    const QString id = ord_test::zamowienie("ZO");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET SERIA = '%1', DOKUMENT_KOD = '%2' WHERE ID = %3")
                .arg(QLatin1String(seria), numer, id));
    return id;
}

std::unique_ptr<TfmZemLst> lista(const QString &seria, QWidget *rodzic, int logika = IDX("MI_DEW"))
{
    TAppMapa params;
    if (!seria.isNull())
        params[QStringLiteral("SERIA")] = seria;
    const int zem = IDX("MI_ZEM");
    std::unique_ptr<TfmZemLst> l(qobject_cast<TfmZemLst *>(AppIF->fmLista(zem, logika, zem, &params, rodzic)));
    if (l) {
        l->resize(900, 300);
        l->Refresh(0);
    }
    return l;
}

// The rows of the list: id -> the shop status shown.
std::map<QString, QString> wiersze(const TfmZemLst &l)
{
    std::map<QString, QString> w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        w[l.tvMain->value(r, QStringLiteral("ID")).toString()] =
            l.tvMain->value(r, QStringLiteral("ZEM_STATUS_TXT")).toString();
    return w;
}

// The document register's logic (its plug-in is not loaded): the generic record, deletions counted.
struct LogDewZem : TLog
{
    LogDewZem() : TLog(IDX("MI_DEW")) {}
    int Usun(const QString &pk, TAppMapa *) override
    {
        usuniete << pk;
        return 1;
    }
    QStringList usuniete;
};

class ZemLista : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }
    void SetUp() override
    {
        m_stara = AppIF->Logs.Val(IDX("MI_DEW"));
        AppIF->Logs.InsOvr(IDX("MI_DEW"), &dew);
    }
    void TearDown() override { AppIF->Logs.InsOvr(IDX("MI_DEW"), m_stara); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    LogDewZem dew;

private:
    TLog *m_stara = nullptr;
};

TEST_F(ZemLista, SeriaZostajeNaStaleBezDodawaniaEdycjiIKlonowania)
{
    wykonaj(QStringLiteral("DELETE FROM ZAMOWIENIA_ETARVO"));
    wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (9101, 2, 'W realizacji')"));
    // A series of the test's own: the import tests of the program leave orders of theirs.
    const QString sklep = zamowienieSklepu("ZEM", QStringLiteral("9101"));
    const QString sklepBezStatusu = zamowienieSklepu("ZEM", QStringLiteral("9102"));
    const QString inne = zamowienieSklepu("INN", QStringLiteral("9101"));
    QWidget rodzic;

    auto zSeria = lista(QStringLiteral("ZEM"), &rodzic);
    ASSERT_NE(zSeria, nullptr);
    for (QToolButton *b : {zSeria->sbDodaj, zSeria->sbEdytuj, zSeria->sbKlonuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(zSeria->sbUsun->isHidden());
    const std::map<QString, QString> oczekiwane = {{sklep, QStringLiteral("W realizacji")},
                                                   {sklepBezStatusu, QString()}};
    EXPECT_EQ(wiersze(*zSeria), oczekiwane);
    rodzic.resize(900, 300);
    rodzic.show();
    zrzutOkna(&rodzic, "zem_lista");
    // Every later refresh keeps the series, also when the filters are rebuilt.
    zSeria->rdMain->FilterConditions.clear();
    zSeria->Refresh(0);
    zSeria->Refresh(-1);
    EXPECT_EQ(wiersze(*zSeria), oczekiwane);

    // Without a series, or with an empty one, every customer order is listed.
    const int wszystkie = ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZO"));
    for (const QString &seria : {QString(), QStringLiteral("")}) {
        auto bezSerii = lista(seria, &rodzic);
        ASSERT_NE(bezSerii, nullptr);
        bezSerii->rdMain->FetchAll = true;
        bezSerii->Refresh(0);
        const std::map<QString, QString> w = wiersze(*bezSerii);
        EXPECT_EQ(int(w.size()), wszystkie);
        EXPECT_EQ(w.count(inne), 1u);
        EXPECT_EQ(w.at(inne), QStringLiteral("W realizacji"));
    }
    wykonaj(QStringLiteral("DELETE FROM ZAMOWIENIA_ETARVO"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(ZemLista, UsuwaPrzezLogikeOtwierajacegoABezNiejNic)
{
    const QString id = zamowienieSklepu("ESU", QStringLiteral("9201"));
    QWidget rodzic;
    auto l = lista(QStringLiteral("ESU"), &rodzic);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->tvMain->rowCount(), 1);
    EXPECT_EQ(l->LogicObject, &dew);

    // Opened with its own identifier as the logic index, which stores no logic object: the list
    // base's warning, and its delete acts on nothing.
    auto bezLogiki = lista(QStringLiteral("ESU"), &rodzic, IDX("MI_ZEM"));
    ASSERT_NE(bezLogiki, nullptr);
    EXPECT_EQ(bezLogiki->LogicObject, nullptr);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Nie znaleziono obiektu logiki")))
        << komunikaty.lastText().toStdString();
    EXPECT_EQ(bezLogiki->UsunRekord(id.toInt(), nullptr), 0);
    EXPECT_EQ(komunikaty.texts().mid(1),
              QStringList{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.")});
    EXPECT_TRUE(dew.usuniete.isEmpty());
    EXPECT_EQ(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + id), 1);
}

}   // namespace
