// SPDX-License-Identifier: GPL-3.0-or-later
// The rights of every logic object the program registers, asked where the change is made: after the
// first start and the login, every object's add, edit, clone and delete (and the document's approval
// and return to draft) are run by a user who holds no right, and each must be refused with the rights
// message before any form opens or anything is written; a user who holds exactly the right the
// object names for a command is let through. A program of its own: the program starts once per
// process.
#include "MessageRecorder.h"
#include "SpacerSupport.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uTarvoFree.h"

#include <cxxabi.h>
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

template <class Praca>
Przebieg uruchom(const QString &klasa, const char *operacja, Praca &&praca)
{
    MessageRecorder komunikaty;
    g_otwarte = 0;
    Przebieg p{klasa, QString::fromLatin1(operacja)};
    p.wynik = praca();
    p.komunikat = prawaWKomunikacie(komunikaty);
    p.formularze = g_otwarte;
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
        const Polecenie p = n == QLatin1String("Dodaj") || n == QLatin1String("Klonuj") ? Polecenie::Dodaj
            : n == QLatin1String("Edytuj")                                              ? Polecenie::Edytuj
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
    spacer::Spacer krok([&] {
        zastapOkna();
        const auto obiekty = obiektyLogiki();
        obiektow = int(obiekty.size());
        const QString pz = dokument(0, 1);
        const QString fa = dokument(1, -1);

        const TAppMapa nowe{
            {QStringLiteral("FK_DKM"),
             wartosc(QStringLiteral(" (SELECT FK_DKM FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) ").arg(pz))},
            {QStringLiteral("FK_DEW"), pz}};

        prawa(QString());
        for (const auto &[n, log] : obiekty) {
            const QString klasa = nazwaKlasy(*log);
            for (Przebieg &p : bezPraw(*log, klasa, nowe))
                przebiegi.push_back(std::move(p));
        }
        TLog *dokumenty = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_DEW")));
        for (const QString &id : {pz, fa}) {
            for (const auto &[slot, operacja] : {std::pair{0, "ZatwierdzDokument"}, std::pair{10, "Brudnopis"}})
                przebiegi.push_back(uruchom(QStringLiteral("LogDew ") + id, operacja, [&] {
                    TAppMapa p{{QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("2026-03-01")}};
                    TAppMapa w;
                    return dokumenty->Operacja(slot, &p, nullptr, id.toInt(), &w);
                }));
            for (const char *operacja : {"Edytuj", "Klonuj", "UsunRekord"})
                przebiegi.push_back(uruchom(QStringLiteral("LogDew ") + id, operacja, [&] {
                    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
                    TAppMapa w;
                    const QLatin1String o(operacja);
                    return o == QLatin1String("Edytuj") ? dokumenty->Edytuj(id.toInt(), &p, &w, nullptr)
                        : o == QLatin1String("Klonuj")  ? dokumenty->Klonuj(id.toInt(), &p, &w, nullptr)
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
        for (const Sprawdzenie &s : sprawdzenia) {
            TLog *log = s.klasa.startsWith(QStringLiteral("LogDew ")) ? dokumenty : poKlasie.at(s.klasa);
            ASSERT_TRUE(log);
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
            prawa(kod);
            if (!log->MaPrawo(s.polecenie, s.pk, &s.wartosci))
                zKodemOdmowione.push_back(opis + u' ' + kod);
        }
        prawa(QString());
        frMain->close();
    });

    EXPECT_EQ(TarvoFreeStart(), 0);
    int dozwolone = 0;
    QStringList tabela{QStringLiteral("| Object | Operation | Result | Rights message | Forms |")};
    for (const Przebieg &p : przebiegi) {
        if (!p.Dozwolona())
            continue;
        ++dozwolone;
        tabela << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                      .arg(p.klasa, p.operacja, QString::number(p.wynik),
                           p.komunikat ? QStringLiteral("yes") : QStringLiteral("no"), QString::number(p.formularze));
    }
    std::cout << "Logic objects: " << obiektow << ", operations run without rights: " << przebiegi.size()
              << ", allowed: " << dozwolone << "; commands checked with exactly their right: " << sprawdzen
              << "; operations open to everyone by design, not run: " << g_otwartePoleceniaBezPraw << "\n";
    EXPECT_GT(obiektow, 80);
    EXPECT_EQ(dozwolone, 0) << qPrintable(tabela.join(u'\n'));
    EXPECT_TRUE(bezPrawDopuszczone.empty())
        << qPrintable(QStringList(bezPrawDopuszczone.begin(), bezPrawDopuszczone.end()).join(u'\n'));
    EXPECT_TRUE(zKodemOdmowione.empty()) << qPrintable(
        QStringList(zKodemOdmowione.begin(), zKodemOdmowione.end()).join(u'\n'));
    EXPECT_TRUE(bezKodu.empty()) << qPrintable(QStringList(bezKodu.begin(), bezKodu.end()).join(u'\n'));
    EXPECT_EQ(statusPo, QStringLiteral("1,1"));
}

}   // namespace
