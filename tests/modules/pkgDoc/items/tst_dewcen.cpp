// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase-price entry of a receipt on real documents: the header form with its line tab, its
// refusals (no supplier number, a line without a price, the check failing) and its save; the item
// price form's arithmetic and its save of the two prices only; the logic objects' keys and edit.

#include "ZatwierdzonySql.h"
#include "AppIFZastepca.h"
#include "PolaczenieZakonczone.h"
#include "DpzTestSupport.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "ObcaLogika.h"
#include "uAppData.h"
#include "uLogDewCen.h"
#include "ufmDpzCenLst.h"
#include "ufrDewCenEdc.h"
#include "ufrDpzCenEdc.h"
#include "uvynStoredProc.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

using namespace dpz_test;

namespace {

// Tests start from przyjecie(), which refills prd and linie, and then open a form through
// naglowekCen() or cenaLinii(). cenaLinii() reads prd, so it has to follow the przyjecie() whose
// line it opens.
class CenyZakupu : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        logikaPrd();
        AppData->Waluta()[QStringLiteral("KOD")] = QStringLiteral("PLN");
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_SPR_WSZ,") + vyn::test::PrawaLogiki();
        AppData->Systemowe()[QStringLiteral("CNN_PODSTAWOWY")] = QStringLiteral("1");
    }
    // A receipt of two lines priced 5 and `druga`, numbered in reverse.
    QString przyjecie(const char *druga)
    {
        const QString dew = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = 1}));
        prd = produkt();
        linie = {pozycja(dew, prd, QStringLiteral("1")), pozycja(dew, prd, QStringLiteral("2"))};
        // The line inserted first gets LP 2, so order by LP and order by key differ and a list
        // sorted by the wrong one is noticed.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 5, LP = 2 WHERE ID = %1").arg(linie[0]));
        // `druga` goes into the statement unquoted, so it must be a number; "0" leaves the line
        // without a settled price.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1, LP = 1 WHERE ID = %2")
                    .arg(QLatin1String(druga), linie[1]));
        return dew;
    }
    static QString naglowekTekst(const QString &dew)
    {
        // In SQL a NULL operand makes the whole concatenation NULL, so each column falls back to
        // '-': an untouched header and a partly written one give different texts.
        return wartosc(
                   QStringLiteral("SELECT COALESCE(DOKUMENT_KOD, '-') || '|' || COALESCE(DOKUMENT_DATA_WYSTAWIENIA, "
                                  "'-') || '|' || COALESCE(DOKUMENT_DATA_WPLYWU, '-') FROM DOKUMENTY_EWIDENCJA "
                                  "WHERE ID = %1")
                       .arg(dew))
            .toString();
    }
    std::unique_ptr<TfrDewCenEdc> naglowekCen(const QString &dew)
    {
        return forma<TfrDewCenEdc>(IDX("MI_DEWCEN"), true, dew, &m_wartosci, &m_params);
    }
    std::unique_ptr<TfrDpzCenEdc> cenaLinii(const QString &dpz)
    {
        // The assignment replaces the whole map, so nothing from an earlier form in the same test
        // remains. The form's opener refuses to work without a numeric FK_PRD.
        m_wartosci = {{QStringLiteral("FK_PRD"), prd}};
        return forma<TfrDpzCenEdc>(IDX("MI_DPZ"), true, dpz, &m_wartosci, &m_params);
    }
    QString prd;
    // linie[0] has LP 2 and price 5; linie[1] has LP 1 and the price given to przyjecie().
    QStringList linie;
    TAppMapa m_wartosci, m_params;
};

TEST_F(CenyZakupu, NaglowekZeSpecyfikacjaCennikaPodstawowego)
{
    const QString dew = przyjecie("7");
    auto f = naglowekCen(dew);
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · AKTUALIZACJA CEN ZAKUPU · "));
    auto *lista = f->findChild<TfmDpzCenLst *>();
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    ASSERT_EQ(lista->tvMain->rowCount(), 2);
    // Row 0 is the line inserted second, because it carries LP 1.
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("ID")).toString(), linie[1]);
    EXPECT_EQ(lista->tvMain->value(1, QStringLiteral("ID")).toString(), linie[0]);
    // isVisibleTo() asks whether the button would show if the form were shown. isVisible() would
    // be false for any button of a hidden form and would prove nothing.
    for (QToolButton *b : {lista->sbDodaj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_FALSE(b->isVisibleTo(f.get()));
    obraz(f.get(), "dewcenedc");

    // The edit passes the document and the row's product through the line price logic.
    int indeks = 0;
    QString klucz;
    TAppMapa widziane;
    // Declared after the three variables its lambda writes to, so it is destroyed before them. In
    // this scope the locals `forma` and `klucz` hide the helpers of the same names.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_DPZCEN"), [&](int i, bool, const QString &id, TAppMapa *, TAppMapa *w, QWidget *) {
            indeks = i;
            klucz = id;
            widziane = *w;
            return 3;
        });
    TAppMapa wartosci{{QStringLiteral("FK_DEW"), QStringLiteral("kept")}};
    TAppMapa params;
    EXPECT_EQ(lista->EdytujRekord(&wartosci, &params), 3);
    // The editor is registered under MI_DPZCEN but is told to work on MI_DPZ, the index
    // cenaLinii() also passes.
    EXPECT_EQ(indeks, IDX("MI_DPZ"));
    EXPECT_EQ(klucz, QString::number(lista->BiezaceId()));
    EXPECT_EQ(widziane.at(QStringLiteral("FK_DEW")), QStringLiteral("kept"));
    EXPECT_EQ(widziane.at(QStringLiteral("FK_PRD")), prd);
}

// One form is saved four times: refused with -201, refused with -202, failing on a lost
// connection, then saved. A failed save must keep the typed values, as they are entered once and
// expected in the database at the end.
TEST_F(CenyZakupu, ZapisNaglowkaPoUstaleniuWszystkichCen)
{
    const QString dew = przyjecie("0");
    auto f = naglowekCen(dew);
    // Qt gives keyboard focus only inside the active window, so the focus check below depends on
    // this.
    QApplication::setActiveWindow(f.get());
    const QString przed = naglowekTekst(dew);

    komunikaty.clear();
    EXPECT_EQ(f->Zatwierdz(), -201);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'Dokument obcy' nie może być puste!")});
    // The editor may be a composite, so focus on an input inside it counts as well as focus on the
    // editor itself.
    EXPECT_TRUE(f->edDokument_Kod->hasFocus() || f->focusWidget() == f->edDokument_Kod
                || f->edDokument_Kod->isAncestorOf(f->focusWidget()));

    f->edDokument_Kod->setValue(QStringLiteral("FV/9/2026"));
    f->dtDokument_Data_Wystawienia->setValue(QStringLiteral("2026-02-20"));
    f->dtDokument_Data_Wplywu->setValue(QStringLiteral("2026-02-23"));
    komunikaty.clear();
    // The supplier number now passes; the second line's price of 0 is what stops the save.
    EXPECT_EQ(f->Zatwierdz(), -202);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wszystkie ceny zakupu zostały ustalone.")});
    EXPECT_EQ(naglowekTekst(dew), przed);

    // The check itself failing, the connection ended under it: the loss told, nothing saved.
    zakonczPolaczenieProgramu();
    komunikaty.clear();
    EXPECT_LE(f->Zatwierdz(), 0);
    // Read through the test's own connection, which does not depend on the program's ended one.
    EXPECT_EQ(naglowekTekst(dew), przed);
    EXPECT_TRUE(komunikaty.texts().contains(TAppDM::TekstUtraconegoPolaczenia(-902, 335544856)))
        << komunikaty.texts().join(u'|').toStdString();

    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 3 WHERE ID = %1").arg(linie[1]));
    komunikaty.clear();
    // The same form saves after the loss without being reopened, so the program must have
    // connected again.
    EXPECT_GT(f->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(naglowekTekst(dew), QStringLiteral("FV/9/2026|2026-02-20|2026-02-23"));
}

TEST_F(CenyZakupu, CenaPozycjiPrzeliczanaIZapisywanaBezIlosci)
{
    // The expected base quantity is ilosc * licznik / mianownik and the base price is cena * kurs
    // divided by the same factor. Third case: 1 * 2 = 2 units, and 10 * 4 / 2 = 20.
    struct TCena
    {
        const char *opis;
        const char *licznik, *mianownik, *wlt, *kurs, *ilosc, *cena;
        double iloscBazowa, cenaBazowa;
    };
    // The first case has a rate of 0 and still expects 7, so the rate is not applied in the base
    // currency. A zero factor must give 0 for both values instead of a division by zero.
    const TCena przypadki[] = {
        {"1/1 in the base currency", "1", "1", "1", "0", "4", "7", 4, 7},
        {"ten base units a unit", "10", "1", "1", "1", "3", "50", 30, 5},
        {"foreign currency at 4.0", "2", "1", "2", "4", "1", "10", 2, 20},
        {"a zero factor", "0", "1", "1", "1", "3", "10", 0, 0},
    };
    for (const TCena &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString dew = przyjecie("1");
        const QString dpz = linie[0];
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1, KWL_KURS = %2, KWL_Z_DNIA = '2026-02-27' "
                               "WHERE ID = %3")
                    .arg(QLatin1String(p.wlt), QLatin1String(p.kurs), dew));
        // ILOSC keeps the 1 written by pozycja(), so the 4, 30, 2 and 0 expected below have to be
        // calculated by the form from ILOSC_JM.
        wykonaj(
            QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET JM_PRZELICZNIK_LICZNIK = %1, JM_PRZELICZNIK_MIANOWNIK = %2, "
                           "ILOSC_JM = %3, CENA_WALUTA = %4, JM_KOD = 'op', TERMIN_WAZNOSCI = '2027-01-31' WHERE "
                           "ID = %5")
                .arg(QLatin1String(p.licznik), QLatin1String(p.mianownik), QLatin1String(p.ilosc),
                     QLatin1String(p.cena), dpz));
        auto f = cenaLinii(dpz);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA CENY POZYCJI · "));
        EXPECT_DOUBLE_EQ(f->meIlosc->value().toDouble(), p.iloscBazowa);
        EXPECT_DOUBLE_EQ(f->meCena_Zakupu->value().toDouble(), p.cenaBazowa);
        // The test writes 'op' to the line alone and adds no such unit to the product, so the text
        // must come from the line.
        EXPECT_EQ(qobject_cast<QComboBox *>(f->cbFk_Jm->inputWidget())->currentText(), QStringLiteral("op"));
        EXPECT_FALSE(f->cbFk_Jm->isEnabled());
        EXPECT_FALSE(f->cbFk_Svt->isEnabled());
        EXPECT_TRUE(f->dtTermin_Waznosci->isReadOnly());
        EXPECT_FALSE(f->dtTermin_Waznosci->value().toString().isEmpty());
        const bool obca = QLatin1String(p.wlt) == QLatin1String("2");
        EXPECT_EQ(f->lciKurs->isVisibleTo(f.get()), obca);
        EXPECT_EQ(f->edKurs->value().toString(),
                  obca ? QStringLiteral("1 EUR = 4 PLN  ( z dn. 2026-02-27 )") : QString());
        EXPECT_EQ(f->lliWaluta_Jm->text(), (obca ? QStringLiteral("EUR") : QStringLiteral("PLN")) + " / jm");
        EXPECT_EQ(f->lliPln_Jm->text(), QStringLiteral(" PLN / jm"));
        if (obca)
            obraz(f.get(), "dpzcenedc_waluta");
    }

    // A changed quantity and price: the quantity shown and never saved, both prices saved.
    const QString dew = przyjecie("1");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET JM_PRZELICZNIK_LICZNIK = 10, ILOSC_JM = 3, ILOSC = 30, "
                           "CENA_WALUTA = 50 WHERE ID = %1")
                .arg(linie[0]));
    auto f = cenaLinii(linie[0]);
    f->meIlosc_Jm->setValue(5.0);
    // Emitted by hand in place of a user leaving the field, which is when the form recalculates: 5
    // * 10 = 50 here, and 80 / 10 = 8 for the price below.
    Q_EMIT f->meIlosc_Jm->editingFinished();
    EXPECT_DOUBLE_EQ(f->meIlosc->value().toDouble(), 50.0);
    f->meCena_Zakupu_Jm->setValue(80.0);
    Q_EMIT f->meCena_Zakupu_Jm->editingFinished();
    EXPECT_DOUBLE_EQ(f->meCena_Zakupu->value().toDouble(), 8.0);
    TAppMapa zapisane;
    f->WczytajWartosci(&zapisane);
    // Two entries are the two prices. A third would mean that a field meant for display, such as
    // the changed quantity, could reach the database.
    EXPECT_EQ(zapisane.size(), 2u);
    komunikaty.clear();
    EXPECT_GT(f->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    // The casts drop the decimals of the quantities. They must still be 3 and 30, not the 5 and 50
    // on the form, while the prices are the new 80 and 8.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC_JM AS INTEGER) || '|' || CAST(ILOSC AS INTEGER) || '|' || "
                                     "CENA_WALUTA || '|' || CENA_ZAKUPU FROM DOKUMENTY_POZYCJE WHERE ID = %1")
                          .arg(linie[0]))
                  .toString(),
              QStringLiteral("3|30|80.0000|8.0000"));
}

// The line exists, so what the opener lacks is the product: absent in the first map, not a number
// in the second. The opener is called directly to see its -1.
TEST_F(CenyZakupu, BezProduktuFormularzaNieMa)
{
    przyjecie("1");
    TAppMapa params;
    for (const TAppMapa &wartosci : {TAppMapa{}, TAppMapa{{QStringLiteral("FK_PRD"), QStringLiteral("x")}}}) {
        TAppMapa w = wartosci;
        EXPECT_EQ(AppIF->Edits.Val(IDX("MI_DPZCEN"))(IDX("MI_DPZ"), true, linie[0], &params, &w, nullptr), -1);
    }
}

TEST_F(CenyZakupu, KluczeZGeneratorowTabel)
{
    auto *naglowki = dynamic_cast<LogDewCen *>(AppIF->Logs.Val(IDX("MI_DEWCEN")));
    auto *pozycje = dynamic_cast<LogDpzCen *>(AppIF->Logs.Val(IDX("MI_DPZCEN")));
    ASSERT_NE(naglowki, nullptr);
    ASSERT_NE(pozycje, nullptr);
    EXPECT_EQ(naglowki->Identyfikator(), IDX("MI_DEW"));
    EXPECT_EQ(pozycje->Identyfikator(), IDX("MI_DPZ"));
    // GEN_ID with step 0 reads a generator without moving it. Firebird generators work outside
    // transactions, so the test's connection sees a value the program has just drawn.
    const auto generator = [](const char *g) {
        return wartosc(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(g))).toLongLong();
    };
    // The key must be drawn before the generator is read; they are equal only if the logic takes
    // its keys from the document table's own generator.
    const qlonglong dew = naglowki->NewPKValue().toLongLong();
    EXPECT_EQ(dew, generator("G_DEW_ID"));
    const qlonglong dpz = pozycje->NewPKValue().toLongLong();
    EXPECT_EQ(dpz, generator("G_DPZ_ID"));
    EXPECT_EQ(naglowki->ListaBledow(-101, QStringLiteral("x")), QString());
}

}   // namespace
