// SPDX-License-Identifier: GPL-3.0-or-later
// The operation picker of a new technology stage offscreen, opened by its registered opener and
// played through its buttons: without any operation straight in new-operation mode; the list mode
// following the focused operation and confirming it; new operations saved with "Zapisz" with a type
// and a group chosen, typed (created, the type with its work centres) or neither (the built-in type);
// the refusals; a user without the right writes nothing. Rows are read back from the test's own
// connection. The case without operations empties the operations table.

#include "RteTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppLog.h"
#include "ufrOtcDlg.h"
#include "uvynDbControls2.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string_view>

using namespace rte_test;

namespace {

namespace w = vyn::widgets;

// The employee-group logic as its plug-in will give it: saves over the group table with keys of
// its generator.
class LogGprcZastepcza : public TLog
{
public:
    LogGprcZastepcza() : TLog(IDX("MI_GPRC")) { UstawPrawa(TLog::BezPrawa); }
    // Keys come from the same generator as the group row the test inserts directly, so the two
    // cannot collide.
    QString NewPKValue() override { return nastepny("G_GPRC_ID"); }
};

struct GrupyPracownikow
{
    // Members are initialised in their declared order: the index first, then the previous entry,
    // read before it is replaced. The body runs once log is built, so the registry receives a
    // finished object.
    GrupyPracownikow() : n(IDX("MI_GPRC")), stary(AppIF->Logs.Val(n)) { AppIF->Logs.InsOvr(n, &log); }
    // The destructor body runs before log is destroyed, so the registry does not keep a pointer to
    // a dead object.
    ~GrupyPracownikow() { AppIF->Logs.InsOvr(n, stary); }
    // A copy would restore the old entry a second time, possibly while the first object is still
    // in use.
    GrupyPracownikow(const GrupyPracownikow &) = delete;
    GrupyPracownikow &operator=(const GrupyPracownikow &) = delete;
    int n;
    // Borrowed from the registry and only put back, not deleted here.
    TLog *stary;
    LogGprcZastepcza log;
};

// Throws instead of using ASSERT because it returns a reference, and the ASSERT macros work only
// in functions returning void.
TfrOtcDlg &wybor(QWidget *okno)
{
    auto *f = qobject_cast<TfrOtcDlg *>(okno);
    if (!f)
        throw std::runtime_error("TfrOtcDlg");
    return *f;
}

// Types into the inner combo box without choosing a list item, which is how a new type or group is
// entered. The box must be editable, since Qt ignores setEditText otherwise. A failed ASSERT
// leaves only this helper; the calling step goes on.
void wpisz(w::ComboBoxEdit *cb, const QString &tekst)
{
    auto *lista = qobject_cast<QComboBox *>(cb->inputWidget());
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->isEditable());
    lista->setEditText(tekst);
}

// Gives an empty text also when the inner widget is not a combo box, so only a comparison with a
// non-empty text proves that the box was found.
QString wpisane(const w::ComboBoxEdit *cb)
{
    const auto *lista = qobject_cast<QComboBox *>(cb->inputWidget());
    return lista ? lista->currentText() : QString();
}

// Every case queues the user's steps on a ModalDriver first and then calls otworz, because the
// dialog holds the call until a step closes it. Checks of the open dialog belong in the steps,
// checks of its result after the call.
class WyborOperacji : public OknaRte
{
protected:
    // The picker opened as the technology wizard opens it, the driver playing the user; its result.
    int otworz(ModalDriver &kierowca)
    {
        // The whole map is replaced at each opening, so an ID_OTC returned by an earlier opening
        // cannot be mistaken for a new answer.
        parametry = {{QStringLiteral("FK_TPR"), QStringLiteral("7")}};
        TAppMapa wartosci;
        const int wynik = AppIF->Dialog(IDX("DI_OTC_KRT"), &wartosci, &parametry, nullptr);
        // A step left over means the dialog closed too early and its checks did not run.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }
    static bool widoczna(QWidget *okno, const char *grupa)
    {
        return w::LayoutGroup::isItemVisible(okno, QLatin1String(grupa));
    }
    // Kept in the fixture because the dialog returns the chosen operation in it and the cases read
    // it after otworz.
    TAppMapa parametry;
};

// The operations table emptied for the case, with what the program's other cases left standing on
// operations (production stages, technology stages, recipe components at them); the built-in
// operation put back after it.
struct BezOperacji
{
    BezOperacji()
    {
        // The order follows the references: production stages go first, recipe components are
        // detached from technology stages before those are deleted, and the operations go last,
        // when nothing points at them.
        for (const char *sql :
             {"DELETE FROM ETAPY_PRODUKCJI", "UPDATE SKLADNIKI_RECEPTURY SET FK_TOP = NULL WHERE FK_TOP IS NOT NULL",
              "DELETE FROM TECHNOLOGIE_OPERACJE", "DELETE FROM OPERACJA_TECHNOLOGICZNA"}) {
            QString blad;
            // EXPECT rather than ASSERT, which cannot be used in a constructor; the case itself
            // then asserts that the table is empty.
            EXPECT_TRUE(wykonajWBazie(QLatin1String(sql), &blad)) << sql << ": " << blad.toStdString();
        }
    }
    // Runs also when the case ends early. The row returns under its fixed key 1, the one other
    // cases expect for the built-in operation.
    ~BezOperacji()
    {
        wykonajWBazie(QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, SYSTEMOWY, KOD, NAZWA, TYP, "
                                     "UZT_ID) VALUES (1, 1, 1, 'SYSTEMOWA', 'Operacja systemowa', 0, 0)"));
    }
    // A copy would insert the same row again when destroyed.
    BezOperacji(const BezOperacji &) = delete;
    BezOperacji &operator=(const BezOperacji &) = delete;
};

TEST_F(WyborOperacji, BezOperacjiOdRazuNowaOperacjaZTypemWbudowanym)
{
    BezOperacji pusto;
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA")), 0);
    // Filled in by a step while the dialog is open and compared with the dialog's result after it
    // closes.
    int nowa = 0;
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            TfrOtcDlg &f = wybor(okno);
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · ETAPY · "));
            EXPECT_FALSE(widoczna(okno, "lcgLeft")) << "no list";
            EXPECT_FALSE(widoczna(okno, "lcgNowe")) << "no button of the new-operation mode";
            EXPECT_TRUE(f.lcgKontrolki->isEnabled());
            EXPECT_TRUE(f.cbTgn->isEnabled()) << "a type can be typed however few there are";
            EXPECT_EQ(wpisane(f.cbTgn), QString());
            zrzutOkna(okno, "rte_wybor_operacji_nowa");
            // The blanks around the code are deliberate: the row is looked up below as
            // 'WYB-PIERWSZA', so saving has to trim them.
            f.edKod->setText(QStringLiteral(" WYB-PIERWSZA "));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            // Confirming with a typed but unsaved operation only shows this message; the table is
            // still empty and the dialog open.
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Zapisz nową operację."));
            EXPECT_EQ(komunikaty.messages().back().autoCloseSeconds, 3);
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA")), 0);
            EXPECT_NE(qobject_cast<TfrOtcDlg *>(okno), nullptr) << "stays open";
        })
        .press(QStringLiteral("btZapisz"))
        .then([&](QWidget *okno) {
            TfrOtcDlg &f = wybor(okno);
            nowa = liczba(QStringLiteral("SELECT ID FROM OPERACJA_TECHNOLOGICZNA WHERE KOD = 'WYB-PIERWSZA'"));
            EXPECT_GT(nowa, 0);
            EXPECT_TRUE(f.lcgGrid->isEnabled());
            EXPECT_FALSE(f.lcgKontrolki->isEnabled());
            EXPECT_TRUE(f.btGrid->isChecked());
            // Guards the call on the next line; on failure it leaves this step only, not the test.
            ASSERT_NE(f.Lista(), nullptr);
            EXPECT_EQ(f.Lista()->BiezaceId(), nowa) << "the new operation is the chosen one";
        })
        .press(QStringLiteral("btZatwierdz"));
    const int wynik = otworz(kierowca);
    EXPECT_EQ(wynik, nowa);
    EXPECT_EQ(parametry[QStringLiteral("ID_OTC")], QString::number(nowa));
    // The empty name saved as the code; no type chosen or typed: the built-in type, which has a work
    // centre.
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA || ':' || FK_TGN || ':' || UZT_ID FROM OPERACJA_TECHNOLOGICZNA "
                                   "WHERE ID = %1")
                        .arg(nowa)),
              QStringLiteral("WYB-PIERWSZA:") + QString::number(AppLog::System(QStringLiteral("TGN_SYSTEMOWY")))
                  + QStringLiteral(":1"));
    // Removes the test's own row while pusto is still alive; its destructor then puts back the
    // built-in one.
    wykonajWBazie(QStringLiteral("DELETE FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(nowa));
}

TEST_F(WyborOperacji, ListaZaFokusemIZatwierdzenie)
{
    const QString tgn = typGniazda(QStringLiteral("WYB-LST-TGN"));
    // A second work centre for the type, which makes the expected count for operation A 2.
    wykonajWBazie(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN) VALUES (%1, 'WYB-LST-TGN2', %2)")
                      .arg(nastepny("G_GPRD_ID"), tgn));
    const QString a = operacja(QStringLiteral("WYB-LST-A"), tgn);
    wykonajWBazie(QStringLiteral("UPDATE OPERACJA_TECHNOLOGICZNA SET NAZWA = 'Cięcie' WHERE ID = %1").arg(a));
    // Made without a type, so it falls to the built-in type 1 expected in the table below.
    const QString b = operacja(QStringLiteral("WYB-LST-B"));
    // Read from the database instead of written as a number, since other cases may add work
    // centres to the built-in type.
    const QString gniazdaWbudowanego =
        tekst(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = 1"));

    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            TfrOtcDlg &f = wybor(okno);
            EXPECT_TRUE(widoczna(okno, "lcgLeft"));
            EXPECT_TRUE(f.btGrid->isChecked());
            EXPECT_FALSE(f.btNowe->isChecked());
            EXPECT_TRUE(f.lcgGrid->isEnabled());
            EXPECT_FALSE(f.lcgKontrolki->isEnabled());
            TxfmListaBazowa *l = f.Lista();
            ASSERT_NE(l, nullptr);
            QStringList kolumny;
            for (int i = 0; i < l->tvMain->columnCount(); ++i)
                if (l->tvMain->isColumnVisible(i))
                    kolumny << l->tvMain->column(i).field;
            EXPECT_EQ(kolumny, QStringList(QStringLiteral("KOD")));

            // The controls follow the focused operation; the count of work centres when its type has any.
            const struct
            {
                QString id, kod, nazwa, typ, gniazda;
            } wiersze[] = {{a, QStringLiteral("WYB-LST-A"), QStringLiteral("Cięcie"), tgn, QStringLiteral("2")},
                           {b, QStringLiteral("WYB-LST-B"), QString(), QStringLiteral("1"), gniazdaWbudowanego}};
            for (const auto &r : wiersze) {
                SCOPED_TRACE(r.kod.toStdString());
                // Refresh with an id moves the focus to that row, and the controls are expected to
                // follow; the ASSERT after it makes sure that the right row is being compared.
                l->Refresh(r.id.toInt());
                ASSERT_EQ(l->BiezaceId(), r.id.toInt());
                EXPECT_EQ(f.edKod->text(), r.kod);
                EXPECT_EQ(f.edNazwa->text(), r.nazwa);
                EXPECT_EQ(f.Typ()->GetId(), r.typ.toInt());
                EXPECT_EQ(f.Grupa()->GetId(), 1) << "the type's employee group";
                EXPECT_EQ(f.meIloscGniazd->text(), r.gniazda);
            }
            // The toggle buttons: one mode at a time.
            f.btNowe->click();
            EXPECT_FALSE(f.lcgGrid->isEnabled());
            EXPECT_TRUE(f.lcgKontrolki->isEnabled());
            EXPECT_FALSE(f.btGrid->isChecked());
            f.btGrid->click();
            EXPECT_TRUE(f.lcgGrid->isEnabled());
            EXPECT_FALSE(f.lcgKontrolki->isEnabled());
            // The loop ended on operation B, so the focus goes back to A, the one the confirmation
            // has to return.
            l->Refresh(a.toInt());
            zrzutOkna(okno, "rte_wybor_operacji_lista");
        })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz(kierowca), a.toInt());
    EXPECT_EQ(parametry[QStringLiteral("ID_OTC")], a);
    // The caller's own parameter survives next to the added ID_OTC.
    EXPECT_EQ(parametry[QStringLiteral("FK_TPR")], QStringLiteral("7"));

    // Cancelled after browsing: 0, nothing chosen.
    ModalDriver anulowany;
    anulowany.then([&](QWidget *okno) { wybor(okno).Lista()->Refresh(b.toInt()); }).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(anulowany), 0);
    // Uses count because operator[] would insert the missing key. The map was refilled by otworz,
    // so the ID_OTC of the confirmed opening is gone.
    EXPECT_EQ(parametry.count(QStringLiteral("ID_OTC")), 0u);
}

// New operations: the type and the group chosen from their lists, typed (created) or neither.
TEST_F(WyborOperacji, NowaOperacjaTypIGrupaWybraneWpisaneLubBrak)
{
    // Typed groups are created through the registered group logic, so it has to stay registered
    // for all the cases.
    GrupyPracownikow grupy;
    // The existing type that case 4 names; the group inserted next is the existing one of case 3.
    typGniazda(QStringLiteral("WYB-NOW-TGN"));
    vyn::test::wiersz("G_GPRC_ID", QStringLiteral("GRUPY_PRACOWNIKOW"), QStringLiteral("KOD"),
                      QStringLiteral("'WYB-NOW-GPC'"));
    const QString nieokreslona = QString::number(AppLog::System(QStringLiteral("GPC_NIEOKRESLONA")));
    // Case 1 creates type and group with 3 work centres. Case 2 asks for 0 and still gets 1, its
    // empty name becoming the code. Case 3 puts a new type in an existing group. Case 4 names an
    // existing type, so the typed group and the count 5 have no effect. Case 5 names neither and
    // gets the built-in type.
    const struct Przypadek
    {
        const char *kod, *nazwa, *typ, *ilosc, *grupa;
        // Expected: the operation's type code and name; the type's group code; its work centres.
        const char *kodTypu, *nazwaOperacji;
        // Empty means no group of its own: a new type then belongs to the one read into
        // nieokreslona.
        QString grupaTypu;
        // -1 marks the case that uses the built-in type, whose work centres are not counted.
        int gniazd;
    } przypadki[] = {
        {"WYB-NOW-1", "Nowa", "WYB-NOW-T1", "3", "WYB-NOW-G1", "WYB-NOW-T1", "Nowa", QStringLiteral("WYB-NOW-G1"), 3},
        {"WYB-NOW-2", "", "WYB-NOW-T2", "0", "", "WYB-NOW-T2", "WYB-NOW-2", QString(), 1},
        {"WYB-NOW-3", "", "WYB-NOW-T3", "2", "WYB-NOW-GPC", "WYB-NOW-T3", "WYB-NOW-3", QStringLiteral("WYB-NOW-GPC"),
         2},
        {"WYB-NOW-4", "Z listy", "WYB-NOW-TGN", "5", "WYB-NOW-G4", "WYB-NOW-TGN", "Z listy", QString(), 1},
        {"WYB-NOW-5", "", "", "1", "", "SYSTEMOWY", "WYB-NOW-5", QString(), -1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.kod);
        // Counted anew for each case, because the cases before it have added types and groups.
        const int typowPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD"));
        const int grupPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_PRACOWNIKOW"));
        int nowa = 0;
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *okno) {
                TfrOtcDlg &f = wybor(okno);
                f.btNowe->click();
                f.edKod->setText(QLatin1String(p.kod));
                f.edNazwa->setText(QString::fromUtf8(p.nazwa));
                wpisz(f.cbTgn, QLatin1String(p.typ));
                f.meIloscGniazd->setValue(QString::fromLatin1(p.ilosc).toInt());
                wpisz(f.cbGprc, QLatin1String(p.grupa));
                if (std::string_view(p.kod) == "WYB-NOW-1")
                    zrzutOkna(okno, "rte_wybor_operacji_nowa_wpisana");
            })
            .press(QStringLiteral("btZapisz"))
            .then([&](QWidget *okno) {
                TfrOtcDlg &f = wybor(okno);
                // Stays 0 without a list, which then fails the comparison with the dialog's
                // result.
                nowa = f.Lista() ? f.Lista()->BiezaceId() : 0;
                EXPECT_TRUE(f.btGrid->isChecked());
                EXPECT_EQ(wpisane(f.cbTgn), QLatin1String(p.kodTypu)) << "the type chosen in its list now";
            })
            .press(QStringLiteral("btZatwierdz"));
        const int wynik = otworz(kierowca);
        ASSERT_GT(wynik, 0);
        EXPECT_EQ(wynik, nowa);
        EXPECT_EQ(parametry[QStringLiteral("ID_OTC")], QString::number(wynik));
        EXPECT_EQ(tekst(QStringLiteral("SELECT O.KOD || ':' || O.NAZWA || ':' || T.KOD FROM OPERACJA_TECHNOLOGICZNA O "
                                       "JOIN TYPY_GNIAZD T ON T.ID = O.FK_TGN WHERE O.ID = %1")
                            .arg(wynik)),
                  QStringLiteral("%1:%2:%3")
                      .arg(QLatin1String(p.kod), QString::fromUtf8(p.nazwaOperacji), QLatin1String(p.kodTypu)));
        // True for cases 1 to 3. Case 4 drops out by its existing type, case 5 by its -1.
        const bool nowyTyp = p.gniazd > 0 && std::string_view(p.typ) != "WYB-NOW-TGN";
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD")), typowPrzed + (nowyTyp ? 1 : 0));
        // A group is created only together with a new type: true for case 1 alone, since case 2
        // types none, case 3 names an existing one and the G4 of case 4 comes with an existing
        // type.
        const bool nowaGrupa = nowyTyp && *p.grupa && std::string_view(p.grupa) != "WYB-NOW-GPC";
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_PRACOWNIKOW")), grupPrzed + (nowaGrupa ? 1 : 0));
        // The group and the work centres below are checked only for a type this dialog has just
        // created.
        if (!nowyTyp)
            continue;
        const QString typ =
            tekst(QStringLiteral("SELECT FK_TGN FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(wynik));
        EXPECT_EQ(tekst(QStringLiteral("SELECT FK_GPC FROM TYPY_GNIAZD WHERE ID = %1").arg(typ)),
                  p.grupaTypu.isEmpty()
                      ? nieokreslona
                      : tekst(QStringLiteral("SELECT ID FROM GRUPY_PRACOWNIKOW WHERE KOD = '%1'").arg(p.grupaTypu)));
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = %1").arg(typ)),
                  p.gniazd);
    }
}

// The refusals: the controls stay as typed, nothing is written, the dialog stays open.
TEST_F(WyborOperacji, OdmowyBezZapisu)
{
    operacja(QStringLiteral("WYB-ZAJETY"));
    // The rows fail at different points: a code of blanks only, a code already in the table, and a
    // typed group that has no logic to save it. In the last one the new type must not remain
    // either, which the count of types after the dialog shows.
    const struct
    {
        const char *kod, *typ, *grupa;
        bool bezGrup;   // no employee-group logic registered
        const char *komunikat;
    } odmowy[] = {
        {"  ", "", "", false, "Pole 'Kod' nie może być puste."},
        {"WYB-ZAJETY", "WYB-ODM-T", "", false, "Wpisany kod już istnieje."},
        {"WYB-ODM-1", "WYB-ODM-T", "WYB-ODM-G", true, "Operacja dodawania przebiegła nieprawidłowo!"},
    };
    for (const auto &o : odmowy) {
        SCOPED_TRACE(o.komunikat);
        // Lives for one round, so the registry is back to its previous entry before the next row;
        // a null pointer leaves the registry untouched.
        std::unique_ptr<GrupyPracownikow> grupy = o.bezGrup ? nullptr : std::make_unique<GrupyPracownikow>();
        const int typowPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD"));
        const int operacjiPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA"));
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *okno) {
                TfrOtcDlg &f = wybor(okno);
                f.btNowe->click();
                f.edKod->setText(QLatin1String(o.kod));
                wpisz(f.cbTgn, QLatin1String(o.typ));
                wpisz(f.cbGprc, QLatin1String(o.grupa));
                // Drops anything shown while opening and filling the dialog, so the message
                // checked is the refusal's.
                komunikaty.clear();
                // Called directly rather than through btZapisz, so that its answer 0 can be
                // checked as well.
                EXPECT_EQ(f.DodajOperacjeTechnologiczna(), 0);
                ASSERT_FALSE(komunikaty.messages().isEmpty());
                EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(o.komunikat));
                EXPECT_EQ(komunikaty.messages().back().autoCloseSeconds, 3);
                // The text stays exactly as typed, for the first row including its two blanks.
                EXPECT_EQ(f.edKod->text(), QLatin1String(o.kod));
                EXPECT_EQ(wpisane(f.cbTgn), QLatin1String(o.typ));
                EXPECT_TRUE(f.lcgKontrolki->isEnabled());
            })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(otworz(kierowca), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD")), typowPrzed);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA")), operacjiPrzed);
    }

    // A user without the right to add operations: refused before the typed type is created.
    GrupyPracownikow grupy;
    // Taken away only after the loop, so the refusals above come from their own checks. The group
    // logic is registered here, which rules out its absence as the reason for this refusal.
    prawa(QString());
    const int typowPrzed = liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD"));
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            TfrOtcDlg &f = wybor(okno);
            f.btNowe->click();
            f.edKod->setText(QStringLiteral("WYB-BEZ-PRAWA"));
            wpisz(f.cbTgn, QStringLiteral("WYB-BEZ-PRAWA-T"));
            komunikaty.expect(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
            EXPECT_EQ(f.DodajOperacjeTechnologiczna(), 0);
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(kierowca), 0);
    // An unchanged count shows that the right is checked before the type is written, not only
    // before the operation.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD")), typowPrzed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE KOD = 'WYB-BEZ-PRAWA'")), 0);
}

}   // namespace
