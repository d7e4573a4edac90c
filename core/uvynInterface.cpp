// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynInterface.h"

#include "MessageBox.h"
#include "Paths.h"
#include "uvynAction.h"
#include "uvynBase.h"
#include "uvynModul.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <deque>
#include <exception>

namespace {

const QString kGrupaSystemowa = QStringLiteral("_@SYSTEM_INFO");
const QString kRejestracjaModulu = QStringLiteral("rejestracja_modulu");
const QString kGrupaAkcji = QStringLiteral("TvynAction");
const QString kKluczGrupy = QStringLiteral("_@GRUPA");
const QString kKluczNazwyInterface = QStringLiteral("_@NAZWA");
const QString kKluczModulu = QStringLiteral("_@MODUL");
const QString kKluczWersjiInterface = QStringLiteral("_@WERSJA");
const QString kKluczParsowaniaInterface = QStringLiteral("_@PARSE_MAP");
const QString kModulSystemowy = QStringLiteral("system");
const char kEksportRejestracji[] = "_RejestrujModul";

QString opisWyjatku(std::exception_ptr wyjatek)
{
    try {
        std::rethrow_exception(wyjatek);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("nieznany wyjątek");
    }
}

// Runs f one nesting level deeper; the depth is restored however f ends.
// Returns the exception f ended with, or null.
template <class Funkcja>
std::exception_ptr glebiej(TvynSystemLog &log, Funkcja f)
{
    const int zaglebienie = log.GetZaglebienie();
    log.SetZaglebienie(zaglebienie + 1);
    std::exception_ptr wyjatek;
    try {
        f();
    } catch (...) {
        wyjatek = std::current_exception();
    }
    log.SetZaglebienie(zaglebienie);
    return wyjatek;
}

}   // namespace

struct TvynInterface::Prywatne
{
    // Group maps and containers created by the registry; the public maps hold pointers to them.
    std::deque<TvynGrupaKonfiguracji> grupy;
    std::deque<TvynKontener> kontenery;
    std::unique_ptr<TvynModul> system;
};

TvynInterface::TvynInterface() : Log(std::make_unique<TvynSystemLog>()), d(std::make_unique<Prywatne>())
{
    SetKnf(kRejestracjaModulu, kModulSystemowy);
    const TvynParametry parametry(kKluczWersjiInterface, TvynBase::vynBaseVersion);
    d->system.reset(vynNew<TvynModul>(kModulSystemowy, parametry));
    ObjReg(d->system.get());
    DelKnf(kRejestracjaModulu);
}

TvynInterface::~TvynInterface()
{
    // The built-in module is the registry's own; it is released while the log still exists.
    d->system.reset();
}

QVariant TvynInterface::Exe(const QString &nazwa, TvynParametry *p)
{
    if (!p) {
        TvynParametry pusty;
        return Exe(nazwa, &pusty);
    }
    TvynObject *obiekt = Obj(kGrupaAkcji, nazwa);
    if (!obiekt)
        return QVariant(0);
    auto *akcja = dynamic_cast<TvynAction *>(obiekt);
    if (!akcja) {
        Log->Error(QStringLiteral("[IF->Obj] Niepoprawnie zarejestrowano obiekt ") + nazwa
                   + QStringLiteral(" w kontenerze typu ") + kGrupaAkcji);
        return QVariant(0);
    }
    if (p->Exs(kKluczParsowaniaInterface)) {
        TvynBase::ParseToTvynMap(p, ':');
        p->Del(kKluczParsowaniaInterface);
    }
    Log->Debug(QStringLiteral("Rozpoczęcie akcji ") + nazwa + QStringLiteral(" z modułu "));
    QVariant wynik;
    if (const std::exception_ptr wyjatek = glebiej(*Log, [&] { wynik = akcja->Action(p); })) {
        Log->Error(QStringLiteral("[IF->Exe] Akcja ") + nazwa + QStringLiteral(" zakończyła się wyjątkiem: ")
                   + opisWyjatku(wyjatek));
        return QVariant(0);
    }
    Log->Debug(QStringLiteral("Koniec akcji ") + nazwa + QStringLiteral(" z modułu "));
    return wynik;
}

int TvynInterface::Exe(const QString &nazwa)
{
    TvynParametry parametry;
    bool ok = false;
    const int wynik = Exe(nazwa, &parametry).toInt(&ok);
    return ok ? wynik : 0;
}

bool TvynInterface::ActReg(const QString &nazwa, TvynAction *akcja)
{
    if (akcja)
        akcja->Parametry.InsOvr(kKluczNazwyInterface, nazwa);
    return ObjReg(akcja);
}

bool TvynInterface::ActExs(const QString &nazwa)
{
    TvynKontener *akcje = Kontenery.Exs(QStringLiteral("TvynAction")) ? Kontenery.Val() : nullptr;
    return akcje && akcje->Exs(nazwa);
}

QVariant TvynInterface::F(const QString &nazwa, TvynParametry *p)
{
    if (!p) {
        TvynParametry pusty;
        return F(nazwa, &pusty);
    }
    const TvynFunkcja funkcja = Funkcje.Exs(nazwa) ? Funkcje.Val() : TvynFunkcja();
    if (!funkcja) {
        Log->Error(QStringLiteral("Nieodnaleziono w interfejsie funkcji F o nazwie ") + nazwa);
        return QVariant(0);
    }
    Log->Debug(QStringLiteral("Uruchomienie funkcji F o nazwie ") + nazwa);
    QVariant wynik;
    if (const std::exception_ptr wyjatek = glebiej(*Log, [&] { wynik = funkcja(p); })) {
        Log->Error(QStringLiteral("[IF->F] Funkcja F o nazwie ") + nazwa + QStringLiteral(" zakończyła się wyjątkiem: ")
                   + opisWyjatku(wyjatek));
        return QVariant(0);
    }
    return wynik;
}

QString TvynInterface::grupaObiektu(TvynObject *o) const
{
    return o->Parametry.Exs(kKluczGrupy) ? vyn::rtl::VarToStr(o->Parametry.Val()) : o->ClassName();
}

TvynKontener *TvynInterface::kontener(const QString &grupa)
{
    if (Kontenery.Exs(grupa) && Kontenery.Val())
        return Kontenery.Val();
    TvynKontener *nowy = &d->kontenery.emplace_back();
    Kontenery.InsOvr(grupa, nowy);
    return nowy;
}

bool TvynInterface::ObjReg(TvynObject *o)
{
    if (!o) {
        Log->Error(QStringLiteral("[IF->ObjReg] Nie przekazano obiektu"));
        return false;
    }
    o->InicjalizujRaz();
    const QString grupa = grupaObiektu(o);
    const QString nazwa = o->getNazwa();
    if (nazwa.isEmpty())
        Log->Error(QString());
    TvynKontener *obiekty = kontener(grupa);
    if (obiekty->Exs(nazwa)) {
        Log->Error(QStringLiteral("[IF->ObjReg] Nieudana próba rejestracji obiektu klasy ") + grupa
                   + QStringLiteral(" o nazwie ") + nazwa + QStringLiteral(" - obiekt już istnieje."));
        return false;
    }
    obiekty->Ins(nazwa, o);
    o->setIF(this);
    // Outside a module's registration no module is named: nothing to look up, nothing to log.
    TvynGrupaKonfiguracji *systemowe = Konfiguracja.Exs(kGrupaSystemowa) ? Konfiguracja.Val() : nullptr;
    if (systemowe && systemowe->Exs(kRejestracjaModulu))
        o->Parametry.Ins(kKluczModulu, systemowe->Val());
    Log->Debug(QStringLiteral("Zarejestrowano obiekt klasy ") + grupa + QStringLiteral(" o nazwie ") + nazwa);
    return true;
}

bool TvynInterface::ObjUnr(const QString &grupa, const QString &nazwa)
{
    TvynKontener *obiekty = Kontenery.Exs(grupa) ? Kontenery.Val() : nullptr;
    if (obiekty && obiekty->Exs(nazwa)) {
        obiekty->Del(nazwa);
        return true;
    }
    Log->Error(QStringLiteral("[IF->ObjUnr] Nieudana próba wyrejestrowania obiektu '") + nazwa
               + QStringLiteral("' typu '") + grupa + QStringLiteral("' - nie odnaleziono kontenera lub klucza"));
    return false;
}

bool TvynInterface::ObjUnr(TvynObject *o)
{
    if (!o)
        return false;
    const QString grupa = grupaObiektu(o);
    const QString nazwa = o->getNazwa();
    return !grupa.isEmpty() && !nazwa.isEmpty() && ObjUnr(grupa, nazwa);
}

TvynObject *TvynInterface::Obj(const QString &grupa, const QString &nazwa)
{
    const QString naglowek = QStringLiteral("[IF->Obj] ");
    if (nazwa.isEmpty()) {
        Log->Error(naglowek + QStringLiteral("Nie przekazano nazwy obiektu"));
        return nullptr;
    }
    if (grupa.isEmpty()) {
        Log->Error(naglowek + QStringLiteral("Nie przekazano klasy obiektu"));
        return nullptr;
    }
    if (!Kontenery.Exs(grupa)) {
        Log->Error(naglowek + QStringLiteral("Nie zarejestrowano w interfejsie kontenera dla obiektów typu ") + grupa);
        return nullptr;
    }
    TvynKontener *obiekty = Kontenery.Val();
    if (!obiekty) {
        Log->Error(naglowek + QStringLiteral("Niepoprawnie zarejestrowano w interfejsie kontener dla obiektów typu ")
                   + grupa);
        return nullptr;
    }
    if (!obiekty->Exs(nazwa)) {
        Log->Error(naglowek + QStringLiteral("Nie zarejestrowano w kontenerze typu ") + grupa
                   + QStringLiteral(" obiektu o nazwie ") + nazwa);
        return nullptr;
    }
    TvynObject *obiekt = obiekty->Val();
    if (!obiekt)
        Log->Error(naglowek + QStringLiteral("Niepoprawnie zarejestrowano obiekt ") + nazwa
                   + QStringLiteral(" w kontenerze typu ") + grupa);
    return obiekt;
}

void TvynInterface::ObjSprawdz(TvynObject *)
{}

bool TvynInterface::szukajKnf(const QString &grupa, const QString &klucz, QVariant &wartosc)
{
    const QString naglowek = QStringLiteral("[IF->Knf] ");
    if (klucz.isEmpty()) {
        Log->Error(naglowek + QStringLiteral("Nie przekazano klucza."));
        return false;
    }
    if (grupa.isEmpty()) {
        Log->Error(naglowek + QStringLiteral("Nie przekazano grupy."));
        return false;
    }
    TvynGrupaKonfiguracji *wartosci = Konfiguracja.Exs(grupa) ? Konfiguracja.Val() : nullptr;
    if (!wartosci) {
        Log->Error(naglowek
                   + QStringLiteral("Nie zarejestrowano w interfejsie kontenera dla parametrów konfiguracji z grupy ")
                   + grupa);
        return false;
    }
    if (!wartosci->Exs(klucz)) {
        Log->Error(naglowek + QStringLiteral("Nie zarejestrowano w kontenerze '") + grupa
                   + QStringLiteral("' klucza o nazwie '") + klucz + u'\'');
        return false;
    }
    wartosc = wartosci->Val();
    return true;
}

QVariant TvynInterface::Knf(const QString &grupa, const QString &klucz)
{
    QVariant wartosc;
    return szukajKnf(grupa, klucz, wartosc) ? wartosc : QVariant(0);
}

QVariant TvynInterface::Knf(const QString &klucz)
{
    return Knf(kGrupaSystemowa, klucz);
}

void TvynInterface::SetKnf(const QString &grupa, const QString &klucz, const QVariant &wartosc)
{
    TvynGrupaKonfiguracji *wartosci = Konfiguracja.Exs(grupa) ? Konfiguracja.Val() : nullptr;
    if (!wartosci) {
        wartosci = &d->grupy.emplace_back();
        Konfiguracja.InsOvr(grupa, wartosci);
    }
    if (!wartosci->Ins(klucz, wartosc))
        Log->Error(QStringLiteral("[IF->Knf] Nieudana próba rejestracji klucza ") + klucz + QStringLiteral(" w grupie ")
                   + grupa + QStringLiteral(" - klucz już istnieje."));
}

void TvynInterface::SetKnf(const QString &klucz, const QVariant &wartosc)
{
    SetKnf(kGrupaSystemowa, klucz, wartosc);
}

void TvynInterface::DelKnf(const QString &grupa, const QString &klucz)
{
    if (TvynGrupaKonfiguracji *wartosci = Konfiguracja.Exs(grupa) ? Konfiguracja.Val() : nullptr)
        wartosci->Del(klucz);
}

void TvynInterface::DelKnf(const QString &klucz)
{
    DelKnf(kGrupaSystemowa, klucz);
}

void TvynInterface::MdlReg(const QString &plik, const QString &modul)
{
    const QString niepowodzenie = QStringLiteral("Nieudana rejestracja modułu ") + modul + QStringLiteral(". ");
    const QString sciezka = QDir(vyn::rtl::programFolder()).absoluteFilePath(plik);
    if (!QFileInfo::exists(sciezka)) {
        Log->Error(niepowodzenie + QStringLiteral("Nie odnaleziono biblioteki ") + plik + u'.');
        return;
    }
    // The library is never unloaded: objects it registered live as long as the process.
    QLibrary biblioteka(sciezka);
    biblioteka.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!biblioteka.load()) {
        Log->Error(niepowodzenie + QStringLiteral("Nie udało się załadować biblioteki ") + plik + u'.');
        return;
    }
    const auto rejestruj = reinterpret_cast<TvynRejestrujModul>(biblioteka.resolve(kEksportRejestracji));
    if (!rejestruj) {
        Log->Error(niepowodzenie + QStringLiteral("Nie odnaleziono funkcji rejestrującej w bibliotece ") + plik + u'.');
        return;
    }
    SetKnf(kRejestracjaModulu, modul);
    const TvynParametry parametry(QStringLiteral("NAZWA"), modul);
    bool zarejestrowano = false;
    try {
        zarejestrowano = rejestruj(this, parametry);
    } catch (...) {
        Log->Error(QStringLiteral("[IF->MdlReg] Funkcja rejestrująca biblioteki ") + plik
                   + QStringLiteral(" zakończyła się wyjątkiem: ") + opisWyjatku(std::current_exception()));
    }
    if (!zarejestrowano)
        Log->Error(niepowodzenie + QStringLiteral("Funkcja rejestrująca biblioteki ") + plik
                   + QStringLiteral(" zakończyła się błędem."));
    DelKnf(kRejestracjaModulu);
}

int TvynInterface::Msg(const QString &tekst)
{
    vyn::rtl::showMessage(tekst);
    return 1;
}
