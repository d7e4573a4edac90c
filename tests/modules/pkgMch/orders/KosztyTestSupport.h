// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts, work times, downtimes and costs of service orders on the test program's database: an order
// of an object with an activity, employees with an hourly rate, work times and cost rows written
// directly, and the count of rows of a condition.

#include "SrwTestSupport.h"

namespace koszty_test {

using namespace srw_test;

// An employee with the hourly rate, in the built-in group.
inline int pracownikZeStawka(const QString &kod, const QString &stawka)
{
    const int id = pracownik(kod);
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET STAWKA = %1, FK_GPR = 1 WHERE ID = %2").arg(stawka).arg(id));
    return id;
}

// An activity of the order (a row of SERWIS_DZIALANIA) for a new activity definition.
inline int czynnosc(int zlecenie, int obiekt, const QString &opis)
{
    const int definicja = dzialanie(opis, 0);
    return dodaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ) VALUES (%1, ")
                     + QString::number(zlecenie) + QStringLiteral(", ") + QString::number(definicja)
                     + QStringLiteral(", ") + QString::number(obiekt) + u')',
                 "G_SRWDZL_ID");
}

// An order with one activity.
struct Zlecenie
{
    int obiekt = 0, id = 0, czynnosc = 0;
};

inline Zlecenie noweZlecenie(const QString &kod)
{
    Zlecenie z;
    z.obiekt = obiekt(kod);
    z.id = zlecenie(z.obiekt);
    z.czynnosc = czynnosc(z.id, z.obiekt, kod + QStringLiteral("-CZ"));
    return z;
}

// A work time written directly; the order "NULL" leaves it without one.
inline int czasPracy(const QString &zlecenie, int czynnosc, int pracownik, int minuty,
                     const QString &od = QStringLiteral("NULL"), const QString &doDaty = QStringLiteral("NULL"))
{
    return dodaj(
        QStringLiteral("INSERT INTO SERWIS_CZASY (ID, FK_SCS_SRW, FK_SCS_SDZ, FK_SCS_PRC, CZAS, DATA_OD, DATA_DO) "
                       "VALUES (%1, ")
            + zlecenie + QStringLiteral(", ") + QString::number(czynnosc) + QStringLiteral(", ")
            + QString::number(pracownik) + QStringLiteral(", ") + QString::number(minuty) + QStringLiteral(", ") + od
            + QStringLiteral(", ") + doDaty + u')',
        "G_SCS_ID");
}

inline QString znacznik(const char *czas)
{
    return QStringLiteral("TIMESTAMP '2026-05-04 ") + QLatin1String(czas) + u'\'';
}

// A cost row entered by hand: its key.
inline int koszt(int zlecenie, const QString &kwota, int rzeczywisty, int automat = 0, int typ = 3)
{
    return dodaj(
        QStringLiteral(
            "INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, KOSZT, FK_SSZ_SST, AUTOMAT, RZECZYWISTY) VALUES (%1, ")
            + QString::number(zlecenie) + QStringLiteral(", ") + kwota + QStringLiteral(", ") + QString::number(typ)
            + QStringLiteral(", ") + QString::number(automat) + QStringLiteral(", ") + QString::number(rzeczywisty)
            + u')',
        "G_SSZ_ID");
}

// The text of one row of the query: its columns joined with "|".
inline QString wiersz(const QString &sql)
{
    return wartosc(sql).toString();
}

// The parts warehouse of this program (made on first use), the only one marked as such whatever
// other tests left.
inline int magazynCzesci()
{
    static int magazyn = 0;
    if (!magazyn)
        magazyn = dodaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, SYSTEMOWY, MAGAZYN_CZESCI) "
                                       "VALUES (%1, 'CZĘŚCI', 'CZ', 1, 1)"),
                        "G_MGZ_ID");
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_CZESCI = IIF(ID = %1, 1, 0)").arg(magazyn));
    return magazyn;
}

// A stock-kept part received into the parts warehouse by an approved receipt at 4.00 a unit
// ("0": none received).
inline int czescPrzyjeta(const QString &kod, const char *ilosc)
{
    const int mgz = magazynCzesci();
    const int prd = dodaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, CZESC, KONTROLUJ_STAN) VALUES (%1, '") + kod
                              + QStringLiteral("', 1, 1)"),
                          "G_PRD_ID");
    if (QByteArray(ilosc) == "0")
        return prd;
    const int pz = wartosc(QStringLiteral("EXECUTE BLOCK RETURNS (D INTEGER) AS DECLARE W INTEGER; BEGIN EXECUTE "
                                          "PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'), %1, 0, "
                                          "CURRENT_DATE, 0, NULL) RETURNING_VALUES :W, :D; SUSPEND; END")
                               .arg(mgz))
                       .toInt();
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, '%3', %4, %4, 4, 4)")
                .arg(pz)
                .arg(prd)
                .arg(kod, QLatin1String(ilosc)));
    TAppMapa we{{QStringLiteral("PI_DEW_ID"), QString::number(pz)},
                {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}};
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_DEW_1TO2"), &we), 1);
    return prd;
}

// A part the order's activity used (planned as much).
inline void czescUzyta(const Zlecenie &z, int prd, const char *ilosc)
{
    wykonaj(QStringLiteral("INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, ILOSC_WYKONANA, FK_SCZ_SDZ) "
                           "VALUES (NEXT VALUE FOR G_SCZ_ID, %1, %2, %3, %3, %4)")
                .arg(z.id)
                .arg(prd)
                .arg(QLatin1String(ilosc))
                .arg(z.czynnosc));
}

// The stock of a product in the parts warehouse, a whole number.
inline QString stanCzesci(int prd)
{
    return wiersz(QStringLiteral("SELECT COALESCE(SUM(CAST(ILOSC AS INTEGER)), 0) FROM STANY WHERE FK_PRD = %1 AND "
                                 "FK_MGZ = %2")
                      .arg(prd)
                      .arg(magazynCzesci()));
}

}   // namespace koszty_test

#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uvynQuantumGridTools.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>

namespace koszty_test {

// The lists and forms of this program, on the plug-in's registration; HIDE_COLUMNS as the program
// registers it.
class Koszty : public Zlecenia
{
protected:
    static void SetUpTestSuite()
    {
        Zlecenia::SetUpTestSuite();
        if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
            IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
        // The program's message table of procedure results: none of the codes here has a text.
        const QString komunikaty = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
        if (!IF->Funkcje.Exs(komunikaty))
            IF->Funkcje.Ins(komunikaty, [](TvynParametry *) { return QVariant(QString()); });
    }
    void SetUp() override
    {
        Zlecenia::SetUp();
        for (const int n : {IDX("MI_SDZ"), IDX("MI_PRDCZESCI")})
            zarejestrujOkno(n);
    }

    // The dependent list of the identifier as its master embeds it.
    TxfmListaZalezna *lista(int mi, TAppMapa params)
    {
        return qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(mi, mi, mi, &params, &okno));
    }

    // The texts of a field over the grid's rows, sorted.
    static QStringList kolumna(const TxfmListaBazowa *l, const char *pole)
    {
        QStringList out;
        const int k = l->tvMain->columnIndex(QLatin1String(pole));
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            out << l->tvMain->value(r, k).toString();
        out.sort();
        return out;
    }

    static bool widoczna(const TxfmListaBazowa *l, const char *pole)
    {
        return l->tvMain->column(l->tvMain->columnIndex(QLatin1String(pole))).visible;
    }

    QWidget okno;
};

inline QString tytul(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    return forma ? forma->stxTytul->text() : QString();
}

inline bool pozycjaWidoczna(QWidget *okno, const char *nazwa)
{
    return vyn::widgets::LayoutGroup::isItemVisible(okno, QLatin1String(nazwa));
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

}   // namespace koszty_test

namespace koszty_test {

// The edit opener of the identifier replaced by one that records the values and params it was
// opened with and answers the given result; the registered opener comes back at the end of scope.
class NagranaEdycja
{
public:
    NagranaEdycja(int identyfikator, int wynik)
        : m_identyfikator(identyfikator),
          m_stary(AppIF->Edits.Val(identyfikator))
    {
        AppIF->Edits.InsOvr(
            identyfikator,
            [this, wynik](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                otwarcia.push_back(
                    {edycja ? 1 : 0, id, wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
                return wynik;
            });
    }
    ~NagranaEdycja() { AppIF->Edits.InsOvr(m_identyfikator, m_stary); }
    NagranaEdycja(const NagranaEdycja &) = delete;
    NagranaEdycja &operator=(const NagranaEdycja &) = delete;

    std::vector<Otwarcie> otwarcia;   // indeks: 1 edit, 0 insert

private:
    int m_identyfikator;
    TEditFormOpener m_stary;
};

}   // namespace koszty_test

#include "EditorTypes.h"
#include "Editors.h"

#include <QCheckBox>
#include <QComboBox>
#include "Screenshots.h"

namespace koszty_test {

inline vyn::widgets::EditorWidget *edytor(QWidget *okno, const char *nazwa)
{
    return qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QLatin1String(nazwa)));
}

// Sets the editor's value as the user would leave it.
inline void ustaw(QWidget *okno, const char *nazwa, const QVariant &wartosc)
{
    vyn::widgets::EditorWidget *e = edytor(okno, nazwa);
    ASSERT_NE(e, nullptr) << nazwa;
    e->setValue(wartosc);
}

// The text a text-like editor shows (a picker its row's column).
inline QString tekstEdytora(QWidget *okno, const char *nazwa)
{
    auto *e = qobject_cast<vyn::widgets::TextEditBase *>(ModalDriver::find(okno, QLatin1String(nazwa)));
    return e ? e->text() : QString();
}

// Ticks or clears the check box as the user's click does.
inline void zaznacz(QWidget *okno, const char *nazwa, bool on)
{
    QWidget *e = ModalDriver::find(okno, QLatin1String(nazwa));
    auto *box = e ? e->findChild<QCheckBox *>() : nullptr;
    ASSERT_NE(box, nullptr) << nazwa;
    if (box->isChecked() != on)
        box->click();
}

// Picks the item of the combo as the user does.
inline void wybierzPozycje(QWidget *okno, const char *nazwa, const QString &tekst)
{
    QWidget *e = ModalDriver::find(okno, QLatin1String(nazwa));
    auto *combo = e ? e->findChild<QComboBox *>() : nullptr;
    ASSERT_NE(combo, nullptr) << nazwa;
    const int i = combo->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

inline void kliknij(QWidget *okno, const char *nazwa, int przycisk)
{
    vyn::widgets::EditorWidget *e = edytor(okno, nazwa);
    ASSERT_NE(e, nullptr) << nazwa;
    Q_EMIT e->buttonClicked(przycisk);
}

}   // namespace koszty_test
