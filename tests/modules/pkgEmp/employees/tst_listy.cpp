// SPDX-License-Identifier: GPL-3.0-or-later
// The employee lists as the plug-in registers them, with the narrowing parameters other windows
// pass, over a small set of employees; rows read from the grid offscreen.

#include "AppDmTestSupport.h"
#include "EmpTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ufmPrcLst.h"

#include <QCheckBox>
#include <map>

using namespace emp_test;

namespace {

// Active A and C, inactive B, system S.
struct Zespol
{
    std::map<QString, QString> id;

    Zespol()
    {
        id[QStringLiteral("A")] = pracownik(QStringLiteral("LST-A"));
        id[QStringLiteral("B")] = pracownik(QStringLiteral("LST-B"), QString(), true);
        id[QStringLiteral("C")] = pracownik(QStringLiteral("LST-C"));
        id[QStringLiteral("S")] = pracownik(QStringLiteral("LST-S"), QString(), false, true);
    }
    ~Zespol() { wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE KOD STARTING WITH 'LST-'")); }

    // "{A},{C}" with the keys of A and C.
    QString klucze(QString wzor) const
    {
        for (const auto &[litera, klucz] : id)
            wzor.replace(QLatin1Char('{') + litera + QLatin1Char('}'), klucz);
        return wzor;
    }
};

// The letters of the fixture's employees the list shows, in code order.
QString widoczni(TxfmListaBazowa &lista)
{
    lista.Refresh(0);
    QStringList litery;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r) {
        const QString kod = lista.tvMain->value(r, QStringLiteral("KOD")).toString();
        if (kod.startsWith(QLatin1String("LST-")))
            litery << kod.mid(4);
    }
    litery.sort();
    return litery.join(QString());
}

struct Przypadek
{
    const char *opis;
    std::vector<std::pair<const char *, const char *>> params;
    const char *widoczni;
    bool panelFiltrow;
};

const std::vector<Przypadek> kPrzypadki = {
    {"bez_parametrow", {}, "ACS", true},
    {"tylko_aktywni", {{"TYLKO_AKTYWNI", "1"}}, "ACS", false},
    {"nie_systemowy", {{"NIE_SYSTEMOWY", "1"}}, "AC", true},
    {"bez_rekordow_systemowych", {{"_@NO_SYS_RECORDS", "1"}}, "AC", true},
    {"kierowcy_nie_zaweza", {{"TYLKO_KIEROWCY", "1"}, {"TYLKO_AKTYWNI", "1"}}, "ACS", false},
    {"wybrani", {{"PRC_IDS", "{A}, {C}"}}, "AC", true},
    {"wybrani_nieaktywny_ukryty", {{"PRC_IDS", "{A},{B}"}}, "A", true},
    {"wybrani_i_nie_systemowy", {{"PRC_IDS", "{A},{S}"}, {"NIE_SYSTEMOWY", "1"}}, "A", true},
    {"wstrzykniecie", {{"PRC_IDS", "{A}) OR (1=1"}}, "", true},
    {"nie_liczba", {{"PRC_IDS", "A;C"}}, "", true},
    {"ulamek", {{"PRC_IDS", "{A}.5"}}, "", true},
    {"przeciagniecie_produkcji", {{"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_PRC"}}, "ACS", false},
    {"tryb_ur_wybor_wielu", {{"PRACOWNICY_UR", "1"}, {"_@MULTISELECT", "1"}, {"_@NO_DETAILS", "1"}}, "ACS", true},
};

class ListaPracownikow : public Emp, public ::testing::WithParamInterface<Przypadek>
{};

TEST_P(ListaPracownikow, ParametryZawezajaListe)
{
    const Przypadek &p = GetParam();
    Zespol zespol;
    TAppMapa params;
    for (const auto &[klucz, wartosc] : p.params)
        params[QLatin1String(klucz)] = zespol.klucze(QString::fromUtf8(wartosc));
    QWidget rodzic;
    rodzic.resize(900, 400);
    // As the drag board opens it: the full list's own number, the employees' logic and records.
    auto *lista = qobject_cast<TfmPrcLst *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    rodzic.show();
    EXPECT_EQ(widoczni(*lista), QLatin1String(p.widoczni));
    EXPECT_EQ(lista->paFilters->isVisible(), p.panelFiltrow);
    EXPECT_EQ((*lista->Params)[QStringLiteral("_@UR_INSERT")], QStringLiteral("UPR_PRC_EPR_DDJ"));
}

INSTANTIATE_TEST_SUITE_P(Emp, ListaPracownikow, ::testing::ValuesIn(kPrzypadki),
                         [](const ::testing::TestParamInfo<Przypadek> &i) { return std::string(i.param.opis); });

TEST_F(Emp, TylkoAktywniOdznaczonePokazujeNieaktywnych)
{
    Zespol zespol;
    TAppMapa params;
    QWidget rodzic;
    rodzic.resize(900, 400);
    auto *lista = qobject_cast<TfmPrcLst *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    rodzic.show();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA PRACOWNIKÓW · "));
    ASSERT_TRUE(lista->ckAktywne->isChecked());
    EXPECT_EQ(lista->ckAktywne->text(), QStringLiteral("Tylko aktywni"));
    EXPECT_EQ(widoczni(*lista), QStringLiteral("ACS"));
    lista->ckAktywne->setChecked(false);
    EXPECT_EQ(widoczni(*lista), QStringLiteral("ABCS"));
    zrzutOkna(&rodzic, "emp_lista_pracownikow");
}

TEST_F(Emp, ListaZaleznaPokazujePracownikow)
{
    Zespol zespol;
    // Embedded under a record whose key is the employee's own.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}};
    QWidget rodzic;
    auto *lista = qobject_cast<TfmPrcLstZal *>(AppIF->fmLista(kPrc, kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    lista->ChangeFkValue(zespol.id[QStringLiteral("B")]);
    EXPECT_EQ(widoczni(*lista), QStringLiteral("B"));
}

}   // namespace
