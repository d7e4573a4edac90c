// SPDX-License-Identifier: GPL-3.0-or-later
// The rights of every logic object the program registers, asked where the change is made: after the
// first start and the login, every object's add, edit, clone, save and delete (and the document's
// approval and return to draft) and every published operation that writes are run by a user who
// holds no right, and each must be refused with the rights message before any form opens or any row
// is written; a user who holds exactly the right the object names is let through, and that right is
// one of the catalogue's (the first administrator holds it). Every operation carries a rights
// decision; the table of them is the one docs/architecture.md shows. The users' own rows give no way
// to become an administrator. A program of its own: the program starts once per process.
#include "DialogAnswers.h"
#include "MessageRecorder.h"
#include "SpacerSupport.h"
#include "ZmienioneWiersze.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLogProcedura.h"
#include "uCshSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uSalSloty.h"
#include "uTarvoFree.h"

#include <QFile>
#include <QFileInfo>
#include <cxxabi.h>
#include <dlfcn.h>
#include <iostream>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

namespace {

using Polecenie = TLog::Polecenie;

// A key no table holds.
const QString kBrak = QStringLiteral("999999");
// Operations not run: their command needs no right by design.
int g_otwartePoleceniaBezPraw = 0;

void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

QString nazwaKlasy(const TLog &log)
{
    const char *nazwa = typeid(log).name();
    int stan = 0;
    std::unique_ptr<char, void (*)(void *)> czytelna(abi::__cxa_demangle(nazwa, nullptr, nullptr, &stan), std::free);
    return QString::fromLatin1(stan == 0 && czytelna ? czytelna.get() : nazwa);
}

// Every registered logic object once, with its identifier's number.
std::vector<std::pair<int, TLog *>> obiektyLogiki()
{
    std::vector<std::pair<int, TLog *>> obiekty;
    std::set<TLog *> widziane;
    for (int n = 0; n < TAppInterface::iIF_SIZE; ++n)
        if (TLog *log = AppIF->Logs.Val(n); log && widziane.insert(log).second)
            obiekty.emplace_back(n, log);
    return obiekty;
}

// One operation run by the user without rights; what it led to.
struct Przebieg
{
    QString klasa;
    QString operacja;
    int wynik = 0;
    bool komunikat = false;   // the rights message was shown
    int formularze = 0;       // edit forms or dialogs opened
    bool Dozwolona() const { return wynik > 0 || !komunikat || formularze > 0; }
};

// The edit forms and dialogs of every identifier replaced by a counter: an operation the rights let
// through shows here without a window.
int g_otwarte = 0;

void zastapOkna()
{
    for (int n = 0; n < TAppInterface::iIF_SIZE; ++n)
        if (AppIF->Edits.Exs(n))
            AppIF->Edits.InsOvr(n, [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
                ++g_otwarte;
                return 0;
            });
    for (int n = 0; n < TAppInterface::iDLG_SIZE; ++n)
        if (AppIF->Dialogs.Exs(n))
            AppIF->Dialogs.InsOvr(n, [](TAppMapa *, TAppMapa *, QWidget *) {
                ++g_otwarte;
                return 0;
            });
}

bool prawaWKomunikacie(const MessageRecorder &komunikaty)
{
    for (const QString &tekst : komunikaty.texts())
        if (tekst.contains(QStringLiteral("uprawnień")))
            return true;
    return false;
}

// A dialog an operation runs is rejected and counted as an opened form.
template <class Praca>
Przebieg uruchom(const QString &klasa, const char *operacja, Praca &&praca)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    DialogAnswers okna;
    g_otwarte = 0;
    Przebieg p{klasa, QString::fromLatin1(operacja)};
    p.wynik = praca();
    p.komunikat = prawaWKomunikacie(komunikaty);
    p.formularze = g_otwarte + okna.unanswered();
    return p;
}

// The add, edit, clone and delete paths of one object, by a user without rights; a new record gets
// the values `nowe` (a kind of document and a document: what a list of documents or lines passes).
std::vector<Przebieg> bezPraw(TLog &log, const QString &klasa, const TAppMapa &nowe)
{
    std::vector<Przebieg> wyniki;
    // A command the object opens to everyone on purpose (TLog::BezPrawa) is not run.
    const auto dodaj = [&](const char *nazwa, auto &&praca) {
        const QLatin1String n(nazwa);
        const bool edycja =
            n == QLatin1String("Edytuj") || n == QLatin1String("Zapisz") || n == QLatin1String("ZapiszWiele");
        const Polecenie p =
            n == QLatin1String("Dodaj") || n == QLatin1String("Klonuj") || n == QLatin1String("ZapiszNowy")
            ? Polecenie::Dodaj
            : edycja ? Polecenie::Edytuj
                     : Polecenie::Usun;
        if (log.KodPrawa(p, n == QLatin1String("Dodaj") ? QStringLiteral("0") : kBrak, &nowe) == TLog::BezPrawa)
            ++g_otwartePoleceniaBezPraw;
        else
            wyniki.push_back(uruchom(klasa, nazwa, praca));
    };
    dodaj("Dodaj", [&] {
        TAppMapa p, w = nowe;
        return log.Dodaj(&p, &w, nullptr);
    });
    dodaj("Edytuj", [&] {
        TAppMapa p, w;
        return log.Edytuj(kBrak.toInt(), &p, &w, nullptr);
    });
    dodaj("Klonuj", [&] {
        TAppMapa p, w;
        return log.Klonuj(kBrak.toInt(), &p, &w, nullptr);
    });
    dodaj("ZapiszNowy", [&] {
        TAppMapa w = nowe;
        QString pole;
        return log.Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
    });
    dodaj("Zapisz", [&] {
        TAppMapa w{{QStringLiteral("KOD"), QStringLiteral("X")}};
        QString pole;
        return log.Zapisz(true, kBrak, pole, &w, false, false);
    });
    dodaj("ZapiszWiele", [&] {
        TAppMapa w{{QStringLiteral("KOD"), QStringLiteral("X")}};
        return log.ZapiszWiele(kBrak, &w, false);
    });
    dodaj("Usun", [&] {
        TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        return log.Usun(kBrak, &p);
    });
    dodaj("UsunRekord", [&] {
        TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        return log.UsunRekord(kBrak, &p);
    });
    dodaj("UsunWiele", [&] {
        TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        return log.UsunWiele(kBrak, &p);
    });
    return wyniki;
}

QString wartosc(const QString &sql)
{
    QString w;
    AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_KNF")))->SelectFieldPk(w, sql, QStringLiteral("1"));
    return w;
}

// A draft header of a built-in kind of the group and direction (warehouse 1, contractor 1, base
// currency), committed; its key.
QString dokument(int grupa, int kierunek)
{
    const QString dkm = wartosc(QStringLiteral(" (SELECT MIN(ID) FROM DOKUMENTY WHERE GRUPA = %1 AND KIERUNEK = %2 "
                                               "AND KOREKTA = 0) ")
                                    .arg(grupa)
                                    .arg(kierunek));
    const QString dew = wartosc(QStringLiteral(" GEN_ID( G_DEW_ID, 1 ) "));
    AppDM->DbT->ModSql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                      "KWL_KURS, DATA_WYSTAWIENIA, STATUS) VALUES (%1, 'P/%1', %2, 1, 1, 1, 1, "
                                      "CURRENT_DATE, 1)")
                           .arg(dew, dkm));
    AppDM->DbT->CommitTrans();
    return dew;
}

void wykonaj(const QString &sql)
{
    AppDM->DbT->ModSql(sql);
    AppDM->DbT->CommitTrans();
}

// The plug-in whose library holds the object's class (its virtual table).
QString wtyczka(const TLog &log)
{
    Dl_info info{};
    const void *vtable = *reinterpret_cast<const void *const *>(&log);
    if (dladdr(vtable, &info) == 0 || !info.dli_fname)
        return QStringLiteral("?");
    QString nazwa = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).completeBaseName();
    if (nazwa.startsWith(QStringLiteral("lib")))
        nazwa.remove(0, 3);
    if (nazwa.endsWith(QStringLiteral("Klasy")))   // a plug-in's classes beside its entry
        nazwa.chop(5);
    return nazwa;
}

// The right in the table's words: the code, "none" on purpose, the document's for rights that follow
// the record's document, "refused" for a code nobody holds.
QString opisKodu(const QString &kod, const QString &bezWartosci)
{
    if (kod == TLog::BezPrawa)
        return QStringLiteral("none");
    if (kod.isEmpty())
        return QStringLiteral("refused");
    return bezWartosci.isEmpty() ? QStringLiteral("document's (") + kod + u')' : kod;
}

// One published operation: its object, number and decision, and what it did without rights.
struct Operacja
{
    QString wtyczka, klasa;
    int k = 0;
    TLog::TPrawoOperacji prawo;
    QString kod;   // the code its registration asks (empty for one asking in its body)
};

// The row of the rights table of one object: its commands' codes and its writing operations'.
QString wierszTabeli(TLog &log, const QString &klasa, const QString &plugin, const TAppMapa &nowe,
                     const std::vector<Operacja> &operacje)
{
    QStringList kody;
    for (Polecenie p : {Polecenie::Dodaj, Polecenie::Edytuj, Polecenie::Usun})
        kody << opisKodu(log.KodPrawa(p, QStringLiteral("0"), &nowe), log.KodPrawa(p, QStringLiteral("0"), nullptr));
    QStringList sloty;
    for (const Operacja &o : operacje) {
        if (o.klasa != klasa || !o.prawo.Zapisuje())
            continue;
        const QString opis = o.prawo.rodzaj == TLog::TPrawoOperacji::Rodzaj::WSlocie
            ? QStringLiteral("asked in the operation")
            : opisKodu(o.kod, log.KodOperacji(o.k, 0, nullptr));
        sloty << QString::number(o.k) + QStringLiteral(": ") + opis;
    }
    return QStringLiteral("| %1 | %2 | %3 | %4 |")
        .arg(plugin, klasa, kody.join(QStringLiteral(" / ")),
             sloty.isEmpty() ? QStringLiteral("-") : sloty.join(QStringLiteral("; ")));
}

// The table between the markers of docs/architecture.md.
QString tabelaWDokumentacji()
{
    QFile plik(QStringLiteral(TARVO_ARCHITECTURE_MD));
    if (!plik.open(QIODevice::ReadOnly))
        return QStringLiteral("(docs/architecture.md cannot be read)");
    const QString tekst = QString::fromUtf8(plik.readAll());
    const QString poczatek = QStringLiteral("<!-- rights table: begin -->\n");
    const qsizetype od = tekst.indexOf(poczatek);
    const qsizetype doZnaku = tekst.indexOf(QStringLiteral("<!-- rights table: end -->"));
    return od < 0 || doZnaku < od ? QString() : tekst.mid(od + poczatek.size(), doZnaku - od - poczatek.size());
}

// What the users' logic lets a user do to the ADMINISTRATOR flag, the activity and the password of
// his own row and of another's: the failures, one line each.
QStringList eskalacja()
{
    QStringList bledy;
    TLog *uzytkownicy = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_UZT")));
    TAppMapa &ja = AppData->Uzytkownik();
    const TAppMapa administrator = ja;
    const QString admin = administrator.at(QStringLiteral("ID"));
    const QString wlasny = wartosc(QStringLiteral(" GEN_ID( G_UZT_ID, 1 ) "));
    const QString inny = wartosc(QStringLiteral(" GEN_ID( G_UZT_ID, 1 ) "));
    for (const QString &id : {wlasny, inny})
        wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, ADMINISTRATOR, HASLO) VALUES (%1, 'U%1', 0, 'STARE')")
                    .arg(id));
    const auto pole = [](const QString &id, const char *kolumna) {
        return wartosc(QStringLiteral(" (SELECT %1 FROM UZYTKOWNICY WHERE ID = %2) ").arg(QLatin1String(kolumna), id));
    };
    struct Przypadek
    {
        const char *opis;
        QString uzytkownik;   // logged in
        bool administratorem;
        QString kody;
        QString rekord;
        const char *kolumna, *wartosc;
        bool dozwolony;
    };
    const QString prawoUzt = QStringLiteral("UPR_ADM_UZT");
    const QString profil = QStringLiteral("UPR_QVR_EPR");
    const Przypadek przypadki[] = {
        {"own flag without rights", wlasny, false, QString(), wlasny, "ADMINISTRATOR", "1", false},
        {"own flag with the own profile", wlasny, false, profil, wlasny, "ADMINISTRATOR", "1", false},
        {"own flag with the users' right", wlasny, false, prawoUzt, wlasny, "ADMINISTRATOR", "1", false},
        {"another's flag with the users' right", wlasny, false, prawoUzt, inny, "ADMINISTRATOR", "1", false},
        {"another's password with the own profile", wlasny, false, profil, inny, "HASLO", "NOWE", false},
        {"own password with the own profile", wlasny, false, profil, wlasny, "HASLO", "NOWE", true},
        {"another's password with the users' right", wlasny, false, prawoUzt, inny, "HASLO", "INNE", true},
        {"the last administrator's flag", admin, true, prawoUzt, admin, "ADMINISTRATOR", "0", false},
        {"the last administrator made inactive", admin, true, prawoUzt, admin, "NIEAKTYWNY", "1", false},
        {"an administrator makes one", admin, true, prawoUzt, inny, "ADMINISTRATOR", "1", true},
        {"then the first is no longer the last", admin, true, prawoUzt, admin, "ADMINISTRATOR", "0", true},
    };
    for (const Przypadek &p : przypadki) {
        ja = administrator;
        ja[QStringLiteral("ID")] = p.uzytkownik;
        ja[QStringLiteral("ADMINISTRATOR")] = p.administratorem ? QStringLiteral("1") : QStringLiteral("0");
        prawa(p.kody);
        const QString przed = pole(p.rekord, p.kolumna);
        for (const bool wiele : {false, true}) {
            TAppMapa w{{QLatin1String(p.kolumna), QLatin1String(p.wartosc)}};
            QString kolumna;
            MessageRecorder komunikaty{MessageRecorder::Expecting};
            const int wynik = wiele ? uzytkownicy->ZapiszWiele(p.rekord, &w, false)
                                    : uzytkownicy->Zapisz(true, p.rekord, kolumna, &w, false, false);
            const QString po = pole(p.rekord, p.kolumna);
            const QString opis = QLatin1String(p.opis) + (wiele ? QStringLiteral(" (ZapiszWiele)") : QString());
            if (p.dozwolony && (wynik <= 0 || po != QLatin1String(p.wartosc)))
                bledy << opis + QStringLiteral(": refused, ") + QString::number(wynik);
            if (!p.dozwolony && (wynik > 0 || po != przed || !prawaWKomunikacie(komunikaty)))
                bledy << opis + QStringLiteral(": allowed, ") + QString::number(wynik) + u' ' + po;
            if (p.dozwolony)
                break;   // written once; the list form would find nothing to change
        }
    }
    ja = administrator;
    prawa(QString());
    return bledy;
}

// The reproductions of the outside trial, by a user without rights: a cash report closed, a fiscal
// mark cleared. Each still stands after; the failures, one line each.
QStringList zamkniecieIFiskalizacja(const QString &dokumentSprzedazy)
{
    QStringList bledy;
    const QString rejestr = wartosc(QStringLiteral(" GEN_ID( G_RBN_ID, 1 ) "));
    const QString raport = wartosc(QStringLiteral(" GEN_ID( G_RKB_ID, 1 ) "));
    wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD) VALUES (%1, 'KASA P%1')").arg(rejestr));
    wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) VALUES "
                           "(%1, %2, 'RK P%1', CURRENT_DATE, CURRENT_DATE)")
                .arg(raport, rejestr));
    // The database takes the fiscal mark from its procedure only, as the receipt's print sets it.
    AppLog::ProceduraNazwana(QStringLiteral("P_DEW_FISKALIZACJA"), {dokumentSprzedazy.toInt(), 1}, AppDM->DbT);
    AppDM->DbT->CommitTrans();
    const struct
    {
        const char *identyfikator;
        int slot;
        QString id, sql, przed;
    } proby[] = {
        {"MI_RKB", sloty::rkb::kZamknijRaport, raport,
         QStringLiteral(" (SELECT STATUS FROM RAPORTY_KB WHERE ID = %1) ").arg(raport), QStringLiteral("0")},
        {"MI_SEW", sloty::sew::kUsunFiskalizacje, dokumentSprzedazy,
         QStringLiteral(" (SELECT FISKALIZACJA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) ").arg(dokumentSprzedazy),
         QStringLiteral("1")},
    };
    prawa(QString());
    for (const auto &p : proby) {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // the fiscal mark's question, if it comes
        TAppMapa params, wynik;
        const int r = TLog::OperacjaObiektu(AppIF->IConst(QLatin1String(p.identyfikator)), p.slot, &params, nullptr,
                                            p.id.toInt(), &wynik);
        if (r > 0 || wartosc(p.sql) != p.przed || !prawaWKomunikacie(komunikaty))
            bledy << QLatin1String(p.identyfikator) + QStringLiteral(" slot ") + QString::number(p.slot)
                    + QStringLiteral(": ") + QString::number(r) + u' ' + wartosc(p.sql);
    }
    return bledy;
}

// The commands whose codes the object names, on record pk with the values.
struct Sprawdzenie
{
    QString klasa;
    Polecenie polecenie;
    QString pk;
    TAppMapa wartosci;
};

const char *nazwa(Polecenie p)
{
    switch (p) {
    case Polecenie::Dodaj: return "Dodaj";
    case Polecenie::Edytuj: return "Edytuj";
    case Polecenie::Usun: return "Usun";
    case Polecenie::Zatwierdz: return "Zatwierdz";
    case Polecenie::Brudnopis: return "Brudnopis";
    }
    return "";
}

TEST(Prawa, ZadenObiektLogikiNieDopuszczaBezPrawa)
{
    spacer::Dom dom;
    const auto kierowca = spacer::pierwszyStart(QStringLiteral("Tajne.Haslo1"));
    std::vector<Przebieg> przebiegi;
    std::vector<QString> bezKodu;              // a command whose object names no right
    std::vector<QString> zKodemOdmowione;      // refused although the user holds exactly its code
    std::vector<QString> bezPrawDopuszczone;   // allowed by MaPrawo to a user without rights
    int obiektow = 0;
    int sprawdzen = 0;
    QString statusPo;
    std::vector<Operacja> operacje;
    std::vector<QString> nieustalone;        // a published operation without a rights decision
    std::vector<Przebieg> operacjeBezPraw;   // writing operations run by the user without rights
    std::vector<QString> zapisaneBezPraw;    // plug-ins that wrote rows meanwhile
    std::vector<QString> pozaKatalogiem;     // a code the first administrator cannot hold
    QStringList tabela;
    QStringList bledyEskalacji, bledyPowtorzen;
    QStringList komunikatyPrzygotowania;   // messages outside the runs: engine errors of the setup
    spacer::Spacer krok([&] {
        MessageRecorder przygotowanie{MessageRecorder::Expecting};
        DialogAnswers oknaPrzygotowania;
        zastapOkna();
        const auto obiekty = obiektyLogiki();
        obiektow = int(obiekty.size());
        const QString pz = dokument(0, 1);
        const QString fa = dokument(1, -1);

        const TAppMapa nowe{
            {QStringLiteral("FK_DKM"),
             wartosc(QStringLiteral(" (SELECT FK_DKM FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) ").arg(pz))},
            {QStringLiteral("FK_DEW"), pz},
            {QStringLiteral("FK_MGZ"),
             wartosc(QStringLiteral(" (SELECT FK_MGZ FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) ").arg(pz))}};

        // Every object's commands, and every published operation with its decision: those that write
        // run without rights. The rows written are counted per plug-in (the monitoring tables are slow
        // to read) and named after it.
        std::map<QString, std::vector<TLog *>> poWtyczce;
        for (const auto &[n, log] : obiekty)
            poWtyczce[wtyczka(*log)].push_back(log);
        prawa(QString());
        for (const auto &[plugin, logi] : poWtyczce) {
            const qint64 przed = zmienioneWiersze();

            for (TLog *log : logi) {
                const QString klasa = nazwaKlasy(*log);
                for (Przebieg &p : bezPraw(*log, klasa, nowe))
                    przebiegi.push_back(std::move(p));
                for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k) {
                    if (!log->MaOperacje(k))
                        continue;
                    Operacja o{plugin, klasa, k, log->PrawoOperacji(k), log->KodOperacji(k, 0, &nowe)};
                    if (o.prawo.rodzaj == TLog::TPrawoOperacji::Rodzaj::Nieustalone)
                        nieustalone.push_back(klasa + QStringLiteral(" slot ") + QString::number(k));
                    else if (o.prawo.Zapisuje() && o.prawo.rodzaj != TLog::TPrawoOperacji::Rodzaj::BezPrawa)
                        operacjeBezPraw.push_back(uruchom(klasa, qPrintable(QStringLiteral("slot %1").arg(k)), [&] {
                            TAppMapa p = nowe, w;
                            return log->Operacja(k, &p, nullptr, 0, &w);
                        }));
                    operacje.push_back(std::move(o));
                }
            }
            if (zmienioneWiersze() != przed)
                zapisaneBezPraw.push_back(plugin);
        }
        bledyPowtorzen = zamkniecieIFiskalizacja(fa);
        bledyEskalacji = eskalacja();

        TLog *dokumenty = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_DEW")));
        for (const QString &id : {pz, fa}) {
            for (const auto &[slot, operacja] : {std::pair{0, "ZatwierdzDokument"}, std::pair{10, "Brudnopis"}})
                przebiegi.push_back(uruchom(QStringLiteral("LogDew ") + id, operacja, [&] {
                    TAppMapa p{{QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("2026-03-01")}};
                    TAppMapa w;
                    return dokumenty->Operacja(slot, &p, nullptr, id.toInt(), &w);
                }));
            for (const char *operacja : {"Edytuj", "Klonuj", "UsunRekord", "Zapisz"})
                przebiegi.push_back(uruchom(QStringLiteral("LogDew ") + id, operacja, [&] {
                    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
                    TAppMapa w;
                    const QLatin1String o(operacja);
                    QString pole;
                    TAppMapa uwagi{{QStringLiteral("UWAGI"), QStringLiteral("bez praw")}};
                    return o == QLatin1String("Edytuj") ? dokumenty->Edytuj(id.toInt(), &p, &w, nullptr)
                        : o == QLatin1String("Klonuj")  ? dokumenty->Klonuj(id.toInt(), &p, &w, nullptr)
                        : o == QLatin1String("Zapisz")  ? dokumenty->Zapisz(true, id, pole, &uwagi, false, false)
                                                        : dokumenty->UsunRekord(id, &p);
                }));
        }
        statusPo = wartosc(
            QStringLiteral(" (SELECT LIST(STATUS) FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)) ").arg(pz, fa));

        // The code of each command, and a user who holds exactly it.
        std::vector<Sprawdzenie> sprawdzenia;
        // Rows of a document are checked on the draft receipt; the document itself by kind and header.
        for (const auto &[n, log] : obiekty)
            if (log != dokumenty)
                for (Polecenie p : {Polecenie::Dodaj, Polecenie::Edytuj, Polecenie::Usun})
                    sprawdzenia.push_back({nazwaKlasy(*log), p, QStringLiteral("0"), {{QStringLiteral("FK_DEW"), pz}}});
        TvynRecordSet rodzaje;
        AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_DKM")))
            ->SelectRecordSet(&rodzaje, QString(), QStringLiteral("ID"), true);
        for (const TvynRecord &r : rodzaje)
            for (Polecenie p :
                 {Polecenie::Dodaj, Polecenie::Edytuj, Polecenie::Usun, Polecenie::Zatwierdz, Polecenie::Brudnopis})
                sprawdzenia.push_back({QStringLiteral("LogDew kind ") + r.at(QStringLiteral("KOD")),
                                       p,
                                       QStringLiteral("0"),
                                       {{QStringLiteral("FK_DKM"), r.at(QStringLiteral("ID"))}}});
        for (const QString &id : {pz, fa})
            for (Polecenie p :
                 {Polecenie::Dodaj, Polecenie::Edytuj, Polecenie::Usun, Polecenie::Zatwierdz, Polecenie::Brudnopis})
                sprawdzenia.push_back({QStringLiteral("LogDew ") + id, p, id, {}});
        std::map<QString, TLog *> poKlasie;
        for (const auto &[n, log] : obiekty)
            poKlasie.emplace(nazwaKlasy(*log), log);
        // The first administrator holds every code of the catalogue: each code asked must be one.
        const QString katalog = wartosc(QStringLiteral(" (SELECT LIST(KOD) FROM UPRAWNIENIA) "));
        const auto wKatalogu = [&](const QString &opis, const QString &kod) {
            if (!kod.isEmpty() && kod != TLog::BezPrawa && !LogCommon::KodWPrawach(katalog, kod))
                pozaKatalogiem.push_back(opis + u' ' + kod);
        };
        for (const Operacja &o : operacje) {
            if (o.prawo.rodzaj != TLog::TPrawoOperacji::Rodzaj::Polecenie
                && o.prawo.rodzaj != TLog::TPrawoOperacji::Rodzaj::Kod)
                continue;
            const QString opis = o.klasa + QStringLiteral(" slot ") + QString::number(o.k);
            ++sprawdzen;
            TLog *log = poKlasie.at(o.klasa);
            if (o.kod.isEmpty()) {
                bezKodu.push_back(opis);
                continue;
            }
            wKatalogu(opis, o.kod);
            prawa(o.kod);
            if (!log->MaPrawoOperacji(o.k, 0, &nowe))
                zKodemOdmowione.push_back(opis + u' ' + o.kod);
        }
        std::set<QString> wiersze;
        for (const auto &[n, log] : obiekty)
            wiersze.insert(wierszTabeli(*log, nazwaKlasy(*log), wtyczka(*log), nowe, operacje));
        tabela = QStringList(wiersze.begin(), wiersze.end());
        for (const Sprawdzenie &s : sprawdzenia) {
            TLog *log = s.klasa.startsWith(QStringLiteral("LogDew ")) ? dokumenty : poKlasie.at(s.klasa);
            if (!log) {   // the walk goes on: the main window must close for the program to end
                ADD_FAILURE() << qPrintable(s.klasa);
                continue;
            }
            const QString opis = s.klasa + u' ' + QLatin1String(nazwa(s.polecenie));
            const QString kod = log->KodPrawa(s.polecenie, s.pk, &s.wartosci);
            ++sprawdzen;
            prawa(QString());
            if (log->MaPrawo(s.polecenie, s.pk, &s.wartosci) && kod != TLog::BezPrawa)
                bezPrawDopuszczone.push_back(opis);
            if (kod.isEmpty()) {
                bezKodu.push_back(opis);
                continue;
            }
            wKatalogu(opis, kod);
            prawa(kod);
            if (!log->MaPrawo(s.polecenie, s.pk, &s.wartosci))
                zKodemOdmowione.push_back(opis + u' ' + kod);
        }
        prawa(QString());
        komunikatyPrzygotowania = przygotowanie.texts();
        frMain->close();
    });

    EXPECT_EQ(TarvoFreeStart(), 0);
    const auto lista = [](const std::vector<QString> &v) { return QStringList(v.begin(), v.end()).join(u'\n'); };
    const auto dozwolone = [](const std::vector<Przebieg> &v) {
        QStringList t{QStringLiteral("| Object | Operation | Result | Rights message | Forms |")};
        for (const Przebieg &p : v)
            if (p.Dozwolona())
                t << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                         .arg(p.klasa, p.operacja, QString::number(p.wynik),
                              p.komunikat ? QStringLiteral("yes") : QStringLiteral("no"),
                              QString::number(p.formularze));
        return t;
    };
    const QStringList polecenia = dozwolone(przebiegi);
    const QStringList sloty = dozwolone(operacjeBezPraw);
    const auto ile = [&](TLog::TPrawoOperacji::Rodzaj r) {
        return std::count_if(operacje.begin(), operacje.end(), [r](const Operacja &o) { return o.prawo.rodzaj == r; });
    };
    using R = TLog::TPrawoOperacji::Rodzaj;
    const auto zapisy = std::count_if(przebiegi.begin(), przebiegi.end(), [](const Przebieg &p) {
        return p.operacja.startsWith(QStringLiteral("Zapisz"));
    });
    std::cout << "Logic objects: " << obiektow << ", commands run without rights: " << przebiegi.size()
              << " (of them Zapisz and ZapiszWiele: " << zapisy << ")"
              << ", allowed: " << polecenia.size() - 1
              << "; commands open to everyone by design, not run: " << g_otwartePoleceniaBezPraw
              << "\nPublished operations: " << operacje.size()
              << "; writing, run without rights: " << operacjeBezPraw.size()
              << " (right at the registration: " << ile(R::Polecenie) + ile(R::Kod)
              << ", asked in the operation: " << ile(R::WSlocie) << "), allowed: " << sloty.size() - 1
              << "; writing with no right on purpose: " << ile(R::BezPrawa) << "; reading only: " << ile(R::Odczyt)
              << "; without a decision: " << nieustalone.size()
              << "\nCodes checked with exactly their right: " << sprawdzen << "\n";
    // The table docs/architecture.md shows, beside the test program for copying when it changed.
    const QString wiersze = QStringLiteral("| Plug-in | Object | Add / edit / delete | Writing operations: right |\n"
                                           "|---|---|---|---|\n")
        + tabela.join(u'\n') + u'\n';
    QFile wynik(QCoreApplication::applicationDirPath() + QStringLiteral("/prawa_tabela.md"));
    if (wynik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        wynik.write(wiersze.toUtf8());
    EXPECT_TRUE(tabelaWDokumentacji() == wiersze)
        << "docs/architecture.md's rights table differs from " << qPrintable(wynik.fileName());
    EXPECT_GT(obiektow, 80);
    EXPECT_GT(operacjeBezPraw.size(), 150u);
    EXPECT_EQ(polecenia.size(), 1) << qPrintable(polecenia.join(u'\n'));
    EXPECT_EQ(sloty.size(), 1) << qPrintable(sloty.join(u'\n'));
    EXPECT_TRUE(nieustalone.empty()) << qPrintable(lista(nieustalone));
    EXPECT_TRUE(zapisaneBezPraw.empty()) << qPrintable(lista(zapisaneBezPraw));
    EXPECT_TRUE(pozaKatalogiem.empty()) << qPrintable(lista(pozaKatalogiem));
    EXPECT_TRUE(bledyPowtorzen.isEmpty()) << qPrintable(bledyPowtorzen.join(u'\n'));
    EXPECT_TRUE(bledyEskalacji.isEmpty()) << qPrintable(bledyEskalacji.join(u'\n'));
    EXPECT_TRUE(bezPrawDopuszczone.empty()) << qPrintable(lista(bezPrawDopuszczone));
    EXPECT_TRUE(zKodemOdmowione.empty()) << qPrintable(lista(zKodemOdmowione));
    EXPECT_TRUE(bezKodu.empty()) << qPrintable(lista(bezKodu));
    EXPECT_EQ(statusPo, QStringLiteral("1,1"));
    EXPECT_TRUE(komunikatyPrzygotowania.isEmpty()) << qPrintable(komunikatyPrzygotowania.join(u'\n'));
}

}   // namespace
