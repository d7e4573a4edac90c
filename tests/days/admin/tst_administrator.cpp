// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's day, on the database of the first start:
// - a user with only the rights to look (the sales and warehouse lists) works in the program: the
//   lists open, each "Dodaj", "Edytuj", "Usuń" and "Zatwierdź" of a document is refused with the rights
//   message and nothing is written (the database's write counts), the document is read in the list
//   (its header in the row, its lines in the "Specyfikacja" tab) and in its print's preview;
// - this workstation is set to back up in its form (Kartoteki › KONFIGURACJA › Stanowiska
//   komputerowe, "Kopie automatyczne" "Zawsze", a folder of the test); the backup operation the
//   program registers makes the backup, Administrator › Kopie
//   zapasowe lists it, and gbak restores the file into a new database that opens with the firm's
//   rows;
// - closing the program over an open edit form asks first;
// - the history list shows every change, the newest last.
#include "Dzien.h"
#include "OknaOpis.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ReportPreview.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLogLogin.h"
#include "uCfgSloty.h"
#include "uLog.h"
#include "ufrMain.h"
#include "uxfmLista.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "uvynZakladki.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using dzien::nieznane;
using dzien::Okna;
using dzien::przebiegTekst;

QString sql(const QString &polecenie, const QVariantList &parametry = {})
{
    return dzien::zBazy(polecenie, parametry);
}

// The rows the program's own connections have inserted, updated and deleted so far.
qint64 zapisyBazy()
{
    return sql(QStringLiteral("SELECT COALESCE(SUM(R.MON$RECORD_INSERTS + R.MON$RECORD_UPDATES + "
                              "R.MON$RECORD_DELETES), 0) FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON "
                              "R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
        .toLongLong();
}

// The list on its last row, scrolled to it as the user's End key leaves it.
void naKoniec(TxfmListaBazowa *lista)
{
    lista->tvMain->last();
    if (auto *siatka = lista->tvMain->findChild<QAbstractItemView *>())
        siatka->scrollToBottom();
    QCoreApplication::processEvents();
}

// The session of another user, as his login fills the user's container; the administrator's again
// when it ends.
class SesjaUzytkownika
{
public:
    explicit SesjaUzytkownika(int id) : m_administrator(AppData->Uzytkownik())
    {
        AppLog::WypelnijKontenerUzytkownika(id);
    }
    ~SesjaUzytkownika() { AppData->Uzytkownik() = m_administrator; }
    SesjaUzytkownika(const SesjaUzytkownika &) = delete;
    SesjaUzytkownika &operator=(const SesjaUzytkownika &) = delete;

private:
    TAppData::TMapa m_administrator;
};

TEST(Administrator, UzytkownikTylkoDoPodgladuNiczegoNieZapisuje)
{
    TfrMain &okno = dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The user and his rights to look, as the users' form stores them.
    const int id = sql(QStringLiteral("SELECT NEXT VALUE FOR G_UZT_ID FROM RDB$DATABASE")).toInt();
    sql(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (?, 'PODGLAD1', 'Tylko podgląd')"), {id});
    sql(QStringLiteral("INSERT INTO UZYTKOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT ?, ID, 1 FROM UPRAWNIENIA "
                       "WHERE KOD IN ('UPR_SPR', 'UPR_SPR_LDK', 'UPR_MGZ', 'UPR_MGZ_STN')"),
        {id});
    // A draft sale of the firm's, made by the database's header maker, to be looked at.
    sql(QStringLiteral("EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'FA'), (SELECT MIN(ID) "
                       "FROM MAGAZYNY), NULL, NULL, 1, NULL)"));
    const QString dokument = sql(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
    ASSERT_FALSE(dokument.isEmpty());
    const QString regal = dzien::towar(QStringLiteral("PODGLAD-RG"), 1);
    ASSERT_TRUE(dzien::wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) SELECT NEXT VALUE FOR G_DPZ_ID, ?, ID, FK_SVT_SPRZEDAZ, "
                       "KOD, 2, 2, 15, 'szt.', 'szt.' FROM PRODUKTY WHERE ID = ?"),
        {dokument, regal}));
    const QString dokumentow = sql(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    SesjaUzytkownika sesja(id);
    ASSERT_EQ(AppData->Val(1, QStringLiteral("KOD")), QStringLiteral("PODGLAD1"));

    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("SPRZEDAŻ"), QStringLiteral("Dokumenty")});
    ASSERT_NE(lista, nullptr) << "the sales documents list opens to a user who may look";
    dzien::nacisnij(lista, QStringLiteral("sbPrzedzialyCzasowe"));   // every date
    lista->Refresh(dokument.toInt());
    dzien::zdjecie(&okno, QStringLiteral("admin_podglad_lista"));
    ASSERT_EQ(lista->BiezaceId(), dokument.toInt()) << "the user sees the document in the list";
    const qint64 zapisy = zapisyBazy();
    // "Edytuj" opens the document to be read (tst_podglad.cpp); the commands that change it are refused.
    for (const char *przycisk : {"sbDodaj", "sbUsun", "sbZatwierdzDokument"}) {
        SCOPED_TRACE(przycisk);
        auto *b = lista->findChild<QToolButton *>(QLatin1String(przycisk));
        ASSERT_NE(b, nullptr);
        if (!b->isVisible() || !b->isEnabled())
            continue;   // not offered at all: refused as well
        komunikaty.clear();
        Okna okna;
        okna.przebieg(QStringLiteral("admin_podglad"), [&] { b->click(); });
        EXPECT_TRUE(okna.okna().isEmpty()) << "no form opens: " << qPrintable(przebiegTekst(okna));
        ASSERT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
        // The list's rights message, or the document logic's own for its approval.
        EXPECT_TRUE(komunikaty.lastText() == TLog::BrakUprawnien
                    || komunikaty.lastText()
                        == QStringLiteral("Nie masz wystarczających uprawnień do wykonania tej operacji."))
            << qPrintable(komunikaty.lastText());
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), dokumentow);

    EXPECT_EQ(zapisyBazy(), zapisy) << "the refused commands write nothing";

    // The document read in the list: its lines in the "Specyfikacja" tab under it.
    auto *dokumenty = qobject_cast<TxfmLista *>(lista);
    ASSERT_NE(dokumenty, nullptr);
    if (!dokumenty->Zakladki)
        dokumenty->RamkiZalezne();
    ASSERT_NE(dokumenty->Zakladki, nullptr);
    dokumenty->Zakladki->Odswiez(0);
    TxfmListaZalezna *specyfikacja = dokumenty->Zakladki->Lista(0);
    ASSERT_NE(specyfikacja, nullptr);
    QStringList pozycje;
    for (const dzien::Wiersz &w : dzien::wiersze(specyfikacja))
        for (const QString &v : w)
            if (v == QStringLiteral("PODGLAD-RG"))
                pozycje << v;
    dzien::zdjecie(&okno, QStringLiteral("admin_podglad_specyfikacja"));
    EXPECT_EQ(pozycje, QStringList{QStringLiteral("PODGLAD-RG")}) << "the document's line in its tab";
    EXPECT_EQ(zapisyBazy(), zapisy) << "reading writes nothing";

    // The document is read in the preview of its print: the print's choice, its preview of a page.
    komunikaty.clear();
    // "Dokument znajduje się w brudnopisie, czy chcesz drukować?", before the choice and the preview.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    int strony = 0;
    Okna okna;
    okna.krok(QStringLiteral("TfrZtwDokDlg"), [](QWidget *d) { dzien::nacisnij(d, QStringLiteral("btPodglad")); });
    okna.krok(QStringLiteral("TfrDewSprPrn"), [&](QWidget *o) {
        auto *podglad = o->findChild<vyn::report::ReportPreview *>(QStringLiteral("pvPodglad"));
        strony = podglad ? podglad->pageCount() : 0;
        static_cast<QDialog *>(o)->reject();
    });
    okna.przebieg(QStringLiteral("admin_podglad_druk"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDrukuj")); });
    EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    EXPECT_GE(strony, 1) << qPrintable(przebiegTekst(okna) + u'\n' + komunikaty.texts().join(u'\n'));
}

TEST(Administrator, KopiaZapasowaOdtworzonaGbakiem)
{
    TfrMain &okno = dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kopie = folder.filePath(QStringLiteral("kopie"));

    // The workstation's form: backups "Zawsze", as the first start registered it, into the folder.
    EXPECT_EQ(sql(QStringLiteral("SELECT KOPIE_AUTOMATYCZNE FROM KOMPUTERY WHERE ID = ?"),
                  {AppData->Val(4, QStringLiteral("ID")).toInt()}),
              QStringLiteral("0"));
    TxfmListaBazowa *stanowiska = dzien::otworz(
        {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Stanowiska komputerowe")});
    ASSERT_NE(stanowiska, nullptr);
    const int stanowisko = AppData->Val(4, QStringLiteral("ID")).toInt();
    stanowiska->Refresh(stanowisko);
    ASSERT_EQ(stanowiska->BiezaceId(), stanowisko);
    Okna okna;
    okna.krok(QStringLiteral("TfrKmpEdc"), [&](QWidget *f) {
        // The user sees what he sets.
        EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(f, QStringLiteral("lciKopie_Automatyczne")));
        EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(f, QStringLiteral("lcgKopie")));
        dzien::wypelnij(
            f, {{QStringLiteral("rgKopie_Automatyczne"), 0}, {QStringLiteral("edSciezka_Kopii_Zapasowych"), kopie}});
    });
    okna.przebieg(QStringLiteral("admin_stanowisko"), [&] { dzien::nacisnij(stanowiska, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    ASSERT_EQ(sql(QStringLiteral("SELECT KOPIE_AUTOMATYCZNE || '|' || SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE "
                                 "ID = ?"),
                  {stanowisko}),
              QStringLiteral("0|") + kopie)
        << "the form sets the automatic backups the list shows";
    const auto kolumny = dzien::odswiezone(stanowiska);
    ASSERT_FALSE(kolumny.isEmpty());
    // The change history: the workstation's kind, its code, the new values of the change.
    const QString zmiana = sql(QStringLiteral("SELECT FIRST 1 MI || '|' || COALESCE(KOD_REKORDU, '') || '|' || "
                                              "COALESCE(ZMIANY, '') FROM HISTORIA WHERE ID_REKORDU = ? AND "
                                              "STATUS_ZMIANY = 1 ORDER BY ID DESC"),
                               {stanowisko});
    const QStringList czesci = zmiana.split(u'|');
    ASSERT_EQ(czesci.size(), 3) << qPrintable(zmiana);
    EXPECT_EQ(czesci[0], QString::number(IDX("MI_KMP")));
    EXPECT_EQ(czesci[1], AppData->Val(4, QStringLiteral("KOD")));
    EXPECT_TRUE(czesci[2].contains(QStringLiteral("=") + kopie + QStringLiteral("; "))) << qPrintable(czesci[2]);

    // The registered backup operation, as the login and the list run it.
    QDir().mkpath(kopie);
    TAppMapa parametry{{QStringLiteral("NO_DATE_CHECKING"), QStringLiteral("1")}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_KZP"), sloty::kzp::kWykonajKopieZapasowa, &parametry, &okno, 0, &wynik);
    const QString plik =
        sql(QStringLiteral("SELECT FIRST 1 PLIK FROM KOPIE_ZAPASOWE WHERE FK_KMP = ? ORDER BY ID DESC"), {stanowisko});
    ASSERT_FALSE(plik.isEmpty()) << "the backup is recorded\n" << qPrintable(komunikaty.texts().join(u'\n'));
    const QString sciezka = QDir(kopie).filePath(plik);
    ASSERT_TRUE(QFileInfo::exists(sciezka)) << qPrintable(sciezka);

    // Administrator › Kopie zapasowe lists it.
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Administrator"), QStringLiteral("Kopie zapasowe")});
    ASSERT_NE(lista, nullptr);
    bool naLiscie = false;
    for (const dzien::Wiersz &w : dzien::odswiezone(lista))
        naLiscie = naLiscie || w.value(QStringLiteral("Nazwa pliku")) == plik;
    EXPECT_TRUE(naLiscie) << qPrintable(plik);
    dzien::zdjecie(&okno, QStringLiteral("admin_kopie_zapasowe"));

    // gbak restores it into a new file, which opens with the firm's users.
    const QString nowa = folder.filePath(QStringLiteral("odtworzona.fdb"));
    QProcess gbak;
    gbak.start(QStringLiteral("gbak"),
               {QStringLiteral("-c"), sciezka, nowa, QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    ASSERT_TRUE(gbak.waitForFinished(120000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().constData();
    vyn::fb::FbConnectParams p;
    p.database = nowa;
    p.user = QStringLiteral("SYSDBA");
    vyn::fb::FbAttachment odtworzona;
    ASSERT_TRUE(odtworzona.attach(p)) << qPrintable(odtworzona.lastError().toString());
    vyn::fb::FbTransaction tr(odtworzona);
    EXPECT_EQ(
        odtworzona.selectValue(tr, QStringLiteral("SELECT KOD FROM UZYTKOWNICY WHERE ADMINISTRATOR = 1")).toString(),
        dzien::kAdministrator);
    tr.commit();
    EXPECT_EQ(log.bledy(), QStringList());
}

// Closing the program while an edit form is open asks first; "Nie" keeps the window and the form.
TEST(Administrator, ZamkniecieNadOtwartymFormularzemPyta)
{
    TfrMain &okno = dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TxfmListaBazowa *kontrahenci = dzien::otworz({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    ASSERT_NE(kontrahenci, nullptr);
    bool otwarte = false;
    Okna okna;
    okna.krok(QStringLiteral("TfrKntEdc"), [&](QWidget *f) {
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        okno.close();
        otwarte = okno.isVisible();
        dzien::nacisnij(f, QStringLiteral("btAnuluj"));
        if (f->isVisible())
            static_cast<QDialog *>(f)->reject();
    });
    okna.przebieg(QStringLiteral("admin_zamkniecie"), [&] { dzien::nacisnij(kontrahenci, QStringLiteral("sbDodaj")); });
    EXPECT_TRUE(otwarte);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Trwa edycja danych. Zamknięcie programu spowoduje utratę "
                                                           "niezapisanych zmian. Czy zakończyć pracę z programem?")))
        << qPrintable(komunikaty.texts().join(u'\n') + u'\n' + przebiegTekst(okna));
    EXPECT_TRUE(okno.isVisible());
}

// The history list (Kartoteki › Historia) shows every change of the year, the newest last, more than
// a screen of them, and its footer counts them all.
TEST(Administrator, HistoriaPokazujeKazdaZmiane)
{
    TfrMain &okno = dzien::okno();
    for (int i = 0; i < 120; ++i)
        sql(QStringLiteral("INSERT INTO HISTORIA (MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW) VALUES (?, ?, ?, "
                           "1, ?)"),
            {IDX("MI_KNT"), i + 1, QStringLiteral("HST-%1").arg(i, 3, 10, QLatin1Char('0')),
             AppData->Val(8, QStringLiteral("ID"))});
    const int wszystkie = sql(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")).toInt();
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Historia")});
    ASSERT_NE(lista, nullptr);
    naKoniec(lista);   // more than a block of rows when another walk wrote many before: read to the end
    const QList<dzien::Wiersz> wiersze = dzien::wiersze(lista);
    dzien::zdjecie(&okno, QStringLiteral("admin_historia"));
    ASSERT_EQ(wiersze.size(), wszystkie);
    EXPECT_EQ(wiersze.back().value(QStringLiteral("Kod")), QStringLiteral("HST-119"));
    EXPECT_TRUE(lista->tvMain->footerText(0).startsWith(QString::number(wszystkie) + u' '))
        << qPrintable(lista->tvMain->footerText(0));
}

// A record the program stores empty and its form completes (a route, Transport › Trasy, "Dodaj"):
// the history list names its code on the addition's row as on the edit's.
TEST(Administrator, DodanieWHistoriiMaKodRekordu)
{
    dzien::okno();
    TxfmListaBazowa *trasy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Trasy")});
    ASSERT_NE(trasy, nullptr);
    Okna okna;
    okna.krok(QStringLiteral("TfrTrsEdc"), [](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("edKod"), QStringLiteral("HST-TRS-1")},
                         {QStringLiteral("meOpis"), QStringLiteral("Kraków - Tarnów")}});
    });
    okna.przebieg(QStringLiteral("admin_historia_trasa"), [&] { dzien::nacisnij(trasy, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    const QString trasa = sql(QStringLiteral("SELECT ID FROM TRASY WHERE KOD = 'HST-TRS-1'"));
    ASSERT_FALSE(trasa.isEmpty());
    // Stored empty, then completed: an addition and an edit.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STATUS_ZMIANY, ',') FROM (SELECT STATUS_ZMIANY FROM HISTORIA WHERE MI = "
                                 "? AND ID_REKORDU = ? ORDER BY ID)"),
                  {IDX("MI_TRS"), trasa}),
              QStringLiteral("0,1"));
    TxfmListaBazowa *historia = dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Historia")});
    ASSERT_NE(historia, nullptr);
    historia->Refresh(0);
    naKoniec(historia);   // read to its end: other walks may have written more than a block of rows
    QStringList rodzaje;
    for (const dzien::Wiersz &w : dzien::wiersze(historia))
        if (w.value(QStringLiteral("Kod")) == QStringLiteral("HST-TRS-1"))
            rodzaje << w.value(QStringLiteral("Status"));
    rodzaje.sort();   // the same second: in either order
    dzien::zdjecie(&dzien::okno(), QStringLiteral("admin_historia_dodanie"));
    EXPECT_EQ(rodzaje, QStringList({QStringLiteral("Dodanie"), QStringLiteral("Edycja")}));
}

// A day of more changes than a screen, made through the logic objects as the forms save them (200
// edits of this workstation): the history list shows every one of them, scrolled to the end, the
// last change last.
TEST(Administrator, HistoriaDniaPokazujeDwiescieZmian)
{
    TfrMain &okno = dzien::okno();
    TLog *stanowiska = AppIF->Logs.Val(IDX("MI_KMP"));
    ASSERT_NE(stanowiska, nullptr);
    const QString stanowisko = AppData->Val(4, QStringLiteral("ID"));
    const int przed = sql(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")).toInt();
    for (int i = 1; i <= 200; ++i) {
        TAppMapa w{{QStringLiteral("OPIS"), QStringLiteral("Zmiana %1").arg(i)}};
        QString pole;
        ASSERT_EQ(stanowiska->Zapisz(true, stanowisko, pole, &w, true, true), stanowisko.toInt()) << i;
    }
    const int wszystkie = sql(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")).toInt();
    ASSERT_EQ(wszystkie, przed + 200);
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Historia")});
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    naKoniec(lista);
    const QList<dzien::Wiersz> wiersze = dzien::wiersze(lista);
    naKoniec(lista);
    QCoreApplication::processEvents();   // the footer counts the rows read, once they are shown
    dzien::zdjecie(&okno, QStringLiteral("admin_historia_dnia"));
    ASSERT_EQ(wiersze.size(), wszystkie);
    EXPECT_EQ(lista->tvMain->rowCount(), wszystkie);
    EXPECT_TRUE(lista->tvMain->footerText(0).startsWith(QString::number(wszystkie) + u' '))
        << qPrintable(lista->tvMain->footerText(0));
    int zmian = 0;
    for (const dzien::Wiersz &w : wiersze)
        zmian += w.value(QStringLiteral("Kod")) == AppData->Val(4, QStringLiteral("KOD")) ? 1 : 0;
    EXPECT_GE(zmian, 200);
}

}   // namespace
