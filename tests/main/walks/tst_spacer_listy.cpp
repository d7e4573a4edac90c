// SPDX-License-Identifier: GPL-3.0-or-later
// A dispatcher's waybills as the program shows them: Transport › Planowanie Stare opens the waybill
// list in the main window; its own "Dodaj" leads through the route and vehicle lists to the form
// with the vehicle's default driver, "Edytuj" changes the internal number, "Usuń" deletes the
// waybill after the question; each row read back from a second connection. Finished waybills show
// only when asked, the user's transport period limits the rows, the list's commands reach the
// waybill logic's operations with their parameters. "Załadunek" issues the documents of the load
// list, which the tabs "Postęp załadunku" and "Dokumenty wydania" then show. A user without the right "Transport" is
// refused at "Dodaj", "Edytuj" and "Usuń".
#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ModalDriver.h"
#include "ProgramTestSupport.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace program;

// The rows a list shows, by their ID column.
QStringList klucze(TxfmListaBazowa *lista)
{
    QStringList k;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        k << lista->tvMain->value(r, lista->ZnajdzKolumne(QStringLiteral("ID"))).toString();
    return k;
}

// The row of key id chosen in a list window by a double click.
void wybierzZOkna(QWidget *okno, int id)
{
    TxfmListaBazowa *lista = ramka(okno);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    lista->tvMainCellDblClick(lista->tvMain->focusedRow(), 0);
}

// The waybill logic's operations as the list calls them: name, record id and parameters.
struct Wywolanie
{
    int operacja;
    int id;
    TAppMapa params;
};

struct LogikaListow : TLog
{
    explicit LogikaListow(std::vector<Wywolanie> &w) : TLog(IDX("MI_LPE"))
    {
        UstawPrawa(BezPrawa);
        for (int k : {2, 3, 6})
            UstawOperacje(k, [&w, k](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                w.push_back({k, id, p ? *p : TAppMapa{}});
                return 1;
            });
    }
};

class SpacerListy : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        wykonaj(QStringLiteral("UPDATE MAGAZYNY SET ZALADUNEK = 1 WHERE ID = 1"));
        const QString n = QString::number(++m_numer);
        kierowca = wiersz("G_PRC_ID", QStringLiteral("PRACOWNICY"), QStringLiteral("KOD, IMIE, NAZWISKO, NIEAKTYWNY"),
                          QStringLiteral("'KRW-SPACER-%1', 'Jan', 'Nowak', 0").arg(n));
        pojazd = wiersz("G_TSM_ID", QStringLiteral("TABOR_SAMOCHODOWY"),
                        QStringLiteral("KOD, FK_TTS, STATUS, FK_PRC_KIEROWCA_DOMYSLNY"),
                        QStringLiteral("'TSM-SPACER-%1', 1, 0, %2").arg(n, kierowca));
        trasa = wiersz("G_TRS_ID", QStringLiteral("TRASY"), QStringLiteral("KOD"),
                       QStringLiteral("'TRS-SPACER-%1'").arg(n));
    }

    // A committed waybill of the kind "LPR" on the vehicle, issued on that day.
    QString list(int status, const QDate &dzien = QDate::currentDate())
    {
        return wiersz("G_LPE_ID", QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA"),
                      QStringLiteral("FK_DKM, FK_TSM, FK_TRS, FK_MGZ, STATUS, NOWY, KOD, DATA_WYSTAWIENIA"),
                      QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'LPR'), %1, %2, 1, %3, 0, "
                                     "'LPE-SPACER-' || GEN_ID(G_LPE_ID, 0), '%4'")
                          .arg(pojazd, trasa)
                          .arg(status)
                          .arg(dzien.toString(QStringLiteral("yyyy-MM-dd"))));
    }

    // A load-list line of a new product for a new contractor (or `knt`); the contractor.
    QString linia(const QString &lpe, const QString &knt = QString())
    {
        const QString n = QString::number(++m_numer);
        const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"),
                                   QStringLiteral("'PRD-SPACER-%1'").arg(n));
        const QString k = knt.isEmpty() ? wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD"),
                                                 QStringLiteral("'KNT-SPACER-%1'").arg(n))
                                        : knt;
        wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
               QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, FK_LPRSP_KNT, ILOSC"),
               QStringLiteral("%1, %2, %3, 1").arg(lpe, prd, k));
        return k;
    }

    // The waybill list as the navigation item opens it, in the main window's current tab.
    TxfmListaBazowa *listaListow() { return listaZNawigacji("nbgrLogistyka", "nbiLogistyka"); }

    // The user's transport period by its number (0: no limit) for the lists opened afterwards.
    void okres(int numer)
    {
        wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET FK_PCZ_TRANSPORTOWY = (SELECT MIN(ID) FROM "
                               "PRZEDZIALY_CZASOWE WHERE NUMER = %1) WHERE ID = 901")
                    .arg(numer));
    }

    QString stan(const QString &lpe)
    {
        return zDrugiego(
            QStringLiteral("SELECT E.NUMER_WEWNETRZNY || '|' || E.FK_TRS || '|' || E.FK_TSM || '|' || E.NOWY || '|' || "
                           "COALESCE((SELECT LIST(FK_PRC, ',') FROM LPE_2_PRC WHERE FK_LPE = E.ID), '') "
                           "FROM LISTY_PRZEWOZOWE_EWIDENCJA E WHERE E.ID = ")
            + lpe);
    }

    QString kierowca, pojazd, trasa;

private:
    static inline int m_numer = 0;
};

TEST_F(SpacerListy, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaListow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTY PRZEWOZOWE · "));
    const int tab = okno->cxPageControl1->currentIndex();
    EXPECT_EQ(okno->cxPageControl1->tabText(tab), QStringLiteral(" · LISTY PRZEWOZOWE · "));

    // "Dodaj": the route and the vehicle from their list windows, then the form.
    QStringList okna;
    const auto nazwa = [&okna](QWidget *w) {
        TxfmListaBazowa *r = ramka(w);
        okna << QString::fromLatin1(r ? r->metaObject()->className() : w->metaObject()->className());
    };
    {
        ModalDriver dodanie;
        dodanie.then(nazwa)
            .then([&](QWidget *w) { wybierzZOkna(w, trasa.toInt()); })
            .then(nazwa)
            .then([&](QWidget *w) { wybierzZOkna(w, pojazd.toInt()); })
            .then(nazwa)
            .then([&](QWidget *w) {
                w->resize(640, 520);
                zdjecie(w, QStringLiteral("trp_spacer_nawigacja_forma"));
            })
            .type(QStringLiteral("edNumer_Wewnetrzny"), QStringLiteral("NAW-1"))
            .press(QStringLiteral("btZatwierdz"))
            .closeBox();
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_LE(dodanie.pending(), 1) << "only the closing step after the confirmation is left";
    }
    EXPECT_EQ(okna, (QStringList{"TfmTrsLst", "TfmTsmLst", "TfrLpeEdc"}));
    const QString id =
        zDrugiego(QStringLiteral("SELECT MAX(ID) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE FK_TSM = ") + pojazd);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(stan(id), QStringLiteral("NAW-1|%1|%2|0|%3").arg(trasa, pojazd, kierowca));
    EXPECT_TRUE(klucze(lista).contains(id)) << "the new waybill is listed";

    // "Edytuj": the internal number changed.
    lista->Refresh(id.toInt());
    ASSERT_EQ(lista->BiezaceId(), id.toInt());
    {
        ModalDriver edycja;
        edycja.type(QStringLiteral("edNumer_Wewnetrzny"), QStringLiteral("-2"))
            .press(QStringLiteral("btZatwierdz"))
            .closeBox();
        lista->sbEdytuj->click();
        QCoreApplication::processEvents();
        EXPECT_LE(edycja.pending(), 1);
    }
    EXPECT_EQ(stan(id), QStringLiteral("NAW-1-2|%1|%2|0|%3").arg(trasa, pojazd, kierowca));

    // "Usuń": after the question, with its driver.
    lista->Refresh(id.toInt());
    zdjecie(lista, QStringLiteral("trp_lista_listow"));
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(stan(id), QString());
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM LPE_2_PRC WHERE FK_LPE = ") + id), QStringLiteral("0"));
    EXPECT_FALSE(klucze(lista).contains(id));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the right "Transport", in a new session: each of the three buttons answers with the
    // rights message, no window opens, nothing changes.
    const QString zostaje = list(1);
    zamknijOkno();
    polacz();   // the closed session let the database go
    QStringList prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")].split(u',');
    prawa.removeAll(QStringLiteral("UPR_LGS"));
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa.join(u',');
    AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("0");
    pokazane();
    TxfmListaBazowa *bezPrawa = listaListow();
    ASSERT_NE(bezPrawa, nullptr);
    bezPrawa->Refresh(zostaje.toInt());
    ASSERT_EQ(bezPrawa->BiezaceId(), zostaje.toInt()) << komunikaty.texts().join(u'\n').toStdString();
    const QString przed = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA"));
    const QString stanPrzed = stan(zostaje);
    for (QToolButton *b : {bezPrawa->sbDodaj, bezPrawa->sbEdytuj, bezPrawa->sbUsun}) {
        SCOPED_TRACE(b->objectName().toStdString());
        komunikaty.clear();
        DialogAnswers odpowiedzi;
        b->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.unanswered(), 0) << "no window opened";
        EXPECT_EQ(komunikaty.texts(), QStringList{kBezUprawnien});
    }
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA")), przed);
    EXPECT_EQ(stan(zostaje), stanPrzed);
}

TEST_F(SpacerListy, ZakonczoneIOkresUzytkownika)
{
    const QString planowany = list(1);
    const QString wTrasie = list(2);      // shown as "W trasie"
    const QString zakonczony = list(3);   // returned without lines: "Zakończony" (6)
    // returned with every line issued: "Zakończony" (5)
    const QString zaladowany = list(1);
    linia(zaladowany);
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_LPREW_WYDANIE(%1, NULL, 0)").arg(zaladowany));
    wykonaj(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET STATUS = 3 WHERE ID = ") + zaladowany);
    ASSERT_EQ(zDrugiego(QStringLiteral("SELECT STATUS2 FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + zaladowany),
              QStringLiteral("5"));
    const QString zaMiesiac = list(1, QDate::currentDate().addMonths(1));
    const struct
    {
        int okres;
        QStringList bez;   // without "Pokazuj również zakończone"
        QStringList z;     // with it
    } przypadki[] = {
        {0, {planowany, wTrasie, zaMiesiac}, {planowany, wTrasie, zakonczony, zaladowany, zaMiesiac}},
        {3, {planowany, wTrasie}, {planowany, wTrasie, zakonczony, zaladowany}},
    };
    pokazane();
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.okres);
        okres(p.okres);
        QTabWidget *taby = okno->cxPageControl1;
        while (taby->count() > 0)
            Q_EMIT taby->tabCloseRequested(taby->count() - 1);
        TxfmListaBazowa *lista = listaListow();
        ASSERT_NE(lista, nullptr);
        auto *filtr = lista->findChild<QCheckBox *>(QStringLiteral("ckFiltr"));
        ASSERT_NE(filtr, nullptr);
        EXPECT_EQ(filtr->text(), QStringLiteral("Pokazuj również zakończone"));
        const auto moje = [&] {
            QStringList k = klucze(lista);
            k.removeIf([&](const QString &x) {
                return !QStringList{planowany, wTrasie, zakonczony, zaladowany, zaMiesiac}.contains(x);
            });
            k.sort();
            return k;
        };
        QStringList bez = p.bez, z = p.z;
        bez.sort();
        z.sort();
        EXPECT_EQ(moje(), bez);
        filtr->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(moje(), z);
        if (p.okres == 0) {
            zdjecie(lista, QStringLiteral("trp_lista_listow_zakonczone"));
        }
    }
    okres(0);
}

TEST_F(SpacerListy, PoleceniaListy)
{
    const QString lpe = list(1);
    std::vector<Wywolanie> wywolania;
    LogikaListow logika(wywolania);
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_LPE"), &logika);
    pokazane();
    TxfmListaBazowa *lista = listaListow();
    ASSERT_NE(lista, nullptr);

    // An empty list: no command calls anything, the print does nothing.
    lista->rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("-1"), QString(), false, false)});
    lista->Refresh(0);
    ASSERT_EQ(lista->BiezaceId(), 0);
    for (const char *b : {"sbWyjazd", "sbPowrot", "sbWyd", "sbDrukuj"})
        EXPECT_TRUE(nacisnij(lista, b)) << b;
    EXPECT_TRUE(wywolania.empty());
    lista->rdMain->Conditions.erase(QStringLiteral("ID"));
    lista->Refresh(lpe.toInt());
    ASSERT_EQ(lista->BiezaceId(), lpe.toInt());

    auto *wyd = lista->findChild<QToolButton *>(QStringLiteral("sbWyd"));
    ASSERT_NE(wyd, nullptr);
    ASSERT_NE(wyd->menu(), nullptr);
    const QList<QAction *> pozycje = wyd->menu()->actions();
    ASSERT_EQ(pozycje.size(), 2);
    EXPECT_EQ(pozycje[0]->text(), QStringLiteral("Generuj dokumenty WZ"));
    EXPECT_EQ(pozycje[1]->text(), QStringLiteral("Generuj dokument MM-"));

    const QString wz = zDrugiego(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ'"));
    const QString mm = zDrugiego(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'MM-'"));
    ASSERT_FALSE(wz.isEmpty());
    ASSERT_FALSE(mm.isEmpty());
    const struct
    {
        const char *polecenie;
        std::function<void()> wykonaj;
        int operacja;
        QString rodzaj;   // PI_DKM_ID; empty: none sent
    } przypadki[] = {
        {"Wyjazd", [&] { nacisnij(lista, "sbWyjazd"); }, 2, QString()},
        {"Powrót", [&] { nacisnij(lista, "sbPowrot"); }, 3, QString()},
        {"Załadunek", [&] { nacisnij(lista, "sbWyd"); }, 6, QString()},
        {"Generuj dokumenty WZ", [&] { pozycje[0]->trigger(); }, 6, wz},
        {"Generuj dokument MM-", [&] { pozycje[1]->trigger(); }, 6, mm},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.polecenie);
        wywolania.clear();
        p.wykonaj();
        QCoreApplication::processEvents();
        ASSERT_EQ(wywolania.size(), 1u);
        EXPECT_EQ(wywolania[0].operacja, p.operacja);
        EXPECT_EQ(wywolania[0].id, lpe.toInt());
        const TAppMapa &m = wywolania[0].params;
        EXPECT_EQ(m.count(QStringLiteral("PI_DKM_ID")) ? m.at(QStringLiteral("PI_DKM_ID")) : QString(), p.rodzaj);
        if (p.operacja == 6) {
            EXPECT_EQ(m.at(QStringLiteral("PI_LPREW_ID")), lpe);
        }
        EXPECT_EQ(lista->BiezaceId(), lpe.toInt()) << "the current waybill stays";
    }
    EXPECT_EQ(lista->ExecCmd(QStringLiteral("x"), nullptr), 0);
    EXPECT_EQ(lista->ExecCmd(QStringLiteral("refresh"), nullptr), 0);
    EXPECT_EQ(lista->BiezaceId(), lpe.toInt());
    for (const char *b : {"sbKlonuj"}) {
        auto *k = lista->findChild<QToolButton *>(QLatin1String(b));
        ASSERT_NE(k, nullptr);
        EXPECT_FALSE(k->isVisible());
    }
    wyd->menu()->popup(wyd->mapToGlobal(QPoint(0, wyd->height())));
    QCoreApplication::processEvents();
    zdjecie(wyd->menu(), QStringLiteral("trp_lista_listow_menu"));
    wyd->menu()->hide();
}

// "Załadunek" on a waybill of three lines for two contractors: after the question two "WZ"
// drafts tie every line, read back from a second connection; the loading tab shows the lines
// loaded, the documents tab the two documents; a second click says everything is issued.
TEST_F(SpacerListy, ZaladunekWystawiaDokumentyWidoczneWZakladkach)
{
    const QString lpe = list(1);
    const QString a = linia(lpe);
    linia(lpe, a);
    linia(lpe);
    pokazane();
    auto *lista = qobject_cast<TxfmLista *>(listaListow());
    ASSERT_NE(lista, nullptr);
    lista->Refresh(lpe.toInt());
    ASSERT_EQ(lista->BiezaceId(), lpe.toInt());
    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Operacja spowoduje automatyczne wystawienie dokumentów wydania dla produktów "
                                     "nie objętych jeszcze żadnym wydaniem. Czy kontynuować?"),
                      vyn::rtl::MessageAnswer::Yes);
    ASSERT_TRUE(nacisnij(lista, "sbWyd"));
    QCoreApplication::processEvents();
    EXPECT_EQ(komunikaty.pending(), 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_TRANSPORT T JOIN DOKUMENTY_EWIDENCJA E ON "
                                       "E.ID = T.FK_DEW JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE K.KOD = 'WZ' AND "
                                       "E.STATUS = 1 AND T.FK_LPREW = ")
                        + lpe),
              QStringLiteral("2"));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM LPRSP_2_DPZ L JOIN LISTY_PRZEWOZOWE_SPECYFIKACJA S ON "
                                       "S.ID = L.FK_L2D_LPRSP WHERE S.FK_LPRSP_LPE = ")
                        + lpe),
              QStringLiteral("3"));
    EXPECT_EQ(lista->BiezaceId(), lpe.toInt());

    const struct
    {
        const char *strona;
        int wierszy;
    } zakladki[] = {{"tsZaladunek", 3}, {"tsWydania", 2}};
    for (const auto &z : zakladki) {
        SCOPED_TRACE(z.strona);
        lista->pcDetails->setCurrentWidget(lista->findChild<QWidget *>(QLatin1String(z.strona)));
        QCoreApplication::processEvents();
        TxfmListaZalezna *zalezna = lista->ListaAktywnejZakladki();
        ASSERT_NE(zalezna, nullptr);
        EXPECT_EQ(zalezna->tvMain->rowCount(), z.wierszy);
        zdjecie(lista, QStringLiteral("trp_lista_listow_") + QLatin1String(z.strona));
    }

    komunikaty.clear();
    ASSERT_TRUE(nacisnij(lista, "sbWyd"));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral(" Wydano już wszystkie produkty ze specyfikacji listu.")});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_TRANSPORT WHERE FK_LPREW = ") + lpe),
              QStringLiteral("2"));
}

}   // namespace
