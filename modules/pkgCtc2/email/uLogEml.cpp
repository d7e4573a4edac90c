// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEml.h"

#include "CommaText.h"
#include "Convert.h"
#include "Identifiers.h"
#include "MailSender.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWTle.h"
#include "uCtcSloty.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <memory>
#include <optional>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Stores mail messages, sends them through a mail library loaded at run time and tests SMTP
// settings. Dodaj and Edytuj work in a transaction and then pass the message's key to WyslijEmail,
// which reads the message, recipients and attachments back from the tables and marks it sent.
// Wyslij and Testuj take everything from the parameter map and need no stored message. Both ways
// meet in Biblioteka, which is checked first, then given settings and text, then recipients and
// files. m_powod carries a failure's reason from Wyslij and Testuj to the methods that show it.
const QString kIdEml = QStringLiteral("_ID_EML");
const QString kWysylanie = QStringLiteral(" · WYSYŁANIE... · ");
const QString kLaczenie = QStringLiteral(" · ŁĄCZENIE Z SERWEREM... · ");
const QString kTrescTyp = QStringLiteral("text/plain; charset=UTF-8");
const QString kKodowanie = QStringLiteral("UTF-8");
const QString kNieWyslano = QStringLiteral("Nie udało się wysłać wiadomości.");
const QString kBrakPolaczenia = QStringLiteral("Nie udało się nawiązać połączenia z serwerem.");

// Path set by UstawSciezkeBiblioteki; while empty, the library beside the application is used.
QString s_sciezka;
// Counts attempts, failed ones included, because it grows before the load.
int s_zaladowania = 0;

// What ZmienDbTech moves along with the logic, so that messages, recipients and attachments are
// reached through the same database object.
constexpr TPrzeniesienie kRekordyPoczty[] = {
    {TPrzeniesienie::Widok, IDX("MI_EML")},  {TPrzeniesienie::Tabela, IDX("MI_EOD")},
    {TPrzeniesienie::Tabela, IDX("MI_ZLC")}, {TPrzeniesienie::Widok, IDX("MI_ZLC")},
    {TPrzeniesienie::Tabela, IDX("MI_ZNG")},
};

void ostrzezenie(const QString &tekst)
{
    // Without a log the warning is dropped, so callers need no check of their own.
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogEml] ") + tekst);
}

void komunikat(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// The message with the reason after it, when there is one.
QString zPowodem(const QString &tekst, const QString &powod)
{
    return powod.isEmpty() ? tekst : tekst + u' ' + powod;
}

QString idUzytkownika()
{
    // Empty when no user data exists yet.
    return AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
}

// A whole number from a parameter map or a column (a key or a port); nullopt for anything else.
std::optional<int> liczbaZMapy(const QString &tekst)
{
    // " 587 " gives 587; "", "25a" and a number too large for int give nullopt, so a missing value
    // is not mistaken for 0.
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The SMTP settings of a send or test; the port checked before anything connects.
struct Ustawienia
{
    QString serwer, login, haslo;
    // Empty when the text was not a whole number.
    std::optional<int> port;
    int bezpieczenstwo = 0;

    // Takes the settings as the caller typed them, the password in plain form. The values are
    // listed in the order of the members: server, login, password, port, security.
    static Ustawienia zMapy(const TAppMapa *m)
    {
        return {vynValue(m, QStringLiteral("_SMTP_SERVER")), vynValue(m, QStringLiteral("_SMTP_LOGIN")),
                vynValue(m, QStringLiteral("_SMTP_PASSWORD")),
                liczbaZMapy(vynValue(m, QStringLiteral("_SMTP_PORT_NUMBER"))),
                LogEml::KodBezpieczenstwa(vynValue(m, QStringLiteral("_SMTP_SECURE_CONNECTION")))};
    }
    // The user's row of the users view, the password deciphered.
    static Ustawienia uzytkownika(const QString &id)
    {
        // If no record can be read there is no port either, and portPoprawny then stops the send.
        TvynRecord u;
        if (TvynView *v = AppIF ? AppIF->Views.Val(IDX("MI_UZT")) : nullptr)
            v->SelectRecordPk(&u, id, true);
        const QString klucz = AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString();
        return {vynValue(&u, QStringLiteral("SMTP_SERVER")), vynValue(&u, QStringLiteral("SMTP_LOGIN")),
                AppLog::DecodePass(vynValue(&u, QStringLiteral("SMTP_PASSWORD")), klucz),
                liczbaZMapy(vynValue(&u, QStringLiteral("SMTP_PORT_NUMBER"))),
                LogEml::KodBezpieczenstwa(vynValue(&u, QStringLiteral("SMTP_SECURE_CONNECTION")))};
    }
    // Accepts 1 to 65535; 0 and 65536 are refused. It has to hold before Biblioteka::ustaw, which
    // reads the port without asking whether there is one.
    bool portPoprawny() const { return port && *port > 0 && *port < 65536; }
};

// The mail library for one operation: loaded by absolute path, its object made by the factory,
// deleted before the library is released.
class Biblioteka
{
public:
    // A failure at any step throws nothing: it is logged and leaves the object empty, which
    // operator bool reports.
    Biblioteka() : m_biblioteka(LogEml::SciezkaBiblioteki())
    {
        ++s_zaladowania;
        if (!m_biblioteka.load()) {
            ostrzezenie(QStringLiteral("Nie można załadować biblioteki poczty: ") + m_biblioteka.errorString());
            return;
        }
        // The entry point is found by name and cast unchecked, so the library must export it with
        // exactly the signature of MailSenderFactory.
        auto fabryka = reinterpret_cast<MailSenderFactory>(m_biblioteka.resolve("_CreateClassInstance"));
        if (!fabryka)
            ostrzezenie(QStringLiteral("Biblioteka poczty nie udostępnia _CreateClassInstance."));
        else
            m_obiekt.reset(fabryka());
        if (fabryka && !m_obiekt)
            ostrzezenie(QStringLiteral("Biblioteka poczty nie utworzyła obiektu."));
    }
    ~Biblioteka()
    {
        // The object's destructor is code inside the library; unloading first would leave the call
        // pointing at memory that is gone.
        m_obiekt.reset();
        if (m_biblioteka.isLoaded())
            m_biblioteka.unload();
    }
    Biblioteka(const Biblioteka &) = delete;
    Biblioteka &operator=(const Biblioteka &) = delete;

    // To be tested before anything else, since the other members use m_obiekt without a check.
    explicit operator bool() const { return m_obiekt != nullptr; }
    MailSender *operator->() const { return m_obiekt.get(); }

    void ustaw(const Ustawienia &u) const { m_obiekt->Setup(u.serwer, u.login, u.haslo, *u.port, u.bezpieczenstwo, 1); }
    void tresc(const QString &nazwa, const QString &adres, const QString &temat, const QString &tekst) const
    {
        m_obiekt->SetMessage(QString(), QString(), nazwa, adres, temat, tekst);
        // Set with every text; WyslijEmail replaces the type afterwards when there are files, so
        // this call has to come before that.
        m_obiekt->SetContentType(kTrescTyp);
        m_obiekt->SetCharset(kKodowanie);
    }
    // Connect, Send and Disconnect off the window's thread behind the wait window with its cancel;
    // the failure's text goes to the log, its reason for the person into `powod`.
    bool wyslij(const QString &opis, QString &powod) const
    {
        // Written by the task through a reference and read right after WykonajWTle, which
        // therefore must not return before the task has ended.
        bool wyslano = false;
        WykonajWTle(
            kWysylanie,
            [this, &wyslano] {
                m_obiekt->Connect();
                wyslano = m_obiekt->Send();
                m_obiekt->Disconnect();
            },
            [this] { m_obiekt->Cancel(); });
        // `powod` is written on failure alone; after a success it keeps what the caller put there.
        if (!wyslano) {
            ostrzezenie(opis + QStringLiteral(" nie została wysłana: ") + m_obiekt->LastError());
            powod = m_obiekt->LastReason();
        }
        return wyslano;
    }
    // The connection test the same way.
    bool testuj(QString &powod) const
    {
        // Shared with the task by reference, as in wyslij.
        bool polaczono = false;
        WykonajWTle(
            kLaczenie, [this, &polaczono] { polaczono = m_obiekt->TestConnection(); }, [this] { m_obiekt->Cancel(); });
        if (!polaczono) {
            ostrzezenie(QStringLiteral("Test połączenia nie powiódł się: ") + m_obiekt->LastError());
            powod = m_obiekt->LastReason();
        }
        return polaczono;
    }

private:
    QLibrary m_biblioteka;
    std::unique_ptr<MailSender> m_obiekt;
};

}   // namespace

LogEml::LogEml() : TLog(IDX("MI_EML"))
{
    UstawPrawa(QStringLiteral("UPR_CRM_PCZ"), iBRAK_UPRAWNIEN);
    // Each slot is tied to its method and to the right it is registered under; a new slot needs
    // its own line here.
    UstawOperacje(sloty::eml::kWyslijEmail, &LogEml::WyslijEmail, QStringLiteral("UPR_CRM_PCZ"));
    UstawOperacje(sloty::eml::kWyslij, &LogEml::Wyslij, QStringLiteral("UPR_CRM_PCZ"));
    UstawOperacje(sloty::eml::kTestujPolaczenieSmtp, &LogEml::TestujPolaczenieSmtp, TylkoOdczyt);
    UstawOperacje(sloty::eml::kCzyJestKonfiguracjaSmtp, &LogEml::CzyJestKonfiguracjaSmtp, TylkoOdczyt);
    UstawOperacje(sloty::eml::kWiadomoscTestowa, &LogEml::WiadomoscTestowa, TylkoOdczyt);
    UstawOperacje(sloty::eml::kUtworzIWyslijMail, &LogEml::UtworzIWyslijMail, QStringLiteral("UPR_CRM_PCZ"));
}

QString LogEml::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_EML_ID"));
}

QString LogEml::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iBRAK_UPRAWNIEN, "Nie masz uprawnień do wykonania tej operacji."}});
}

// "1" gives 3, "2" gives 4, and any other text, the empty one included, gives 0.
int LogEml::KodBezpieczenstwa(const QString &ustawienie)
{
    return ustawienie == u"1" ? 3 : ustawienie == u"2" ? 4 : 0;
}

QString LogEml::SciezkaBiblioteki()
{
    return s_sciezka.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/vyn_mmn_2009.so")
                               : s_sciezka;
}

void LogEml::UstawSciezkeBiblioteki(const QString &sciezka)
{
    // Takes effect with the next Biblioteka; an empty path brings the default back.
    s_sciezka = sciezka;
}

int LogEml::LiczbaZaladowan()
{
    return s_zaladowania;
}

// Inserts a message before its form opens, so that recipients and attachments have a key to refer
// to. Returns what Zapisz gives, which wTransakcji uses as the new key when it is above 0.
int LogEml::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    const QString uzytkownik = idUzytkownika();
    // try_emplace leaves a value the caller has already given, here and below.
    w->try_emplace(QStringLiteral("FK_UZT"), uzytkownik);
    // The sender is filled in when the address is empty: a user with UZYTKOWNIK_LOKALNY "1" sends
    // from the address in EMAIL, another from the configured SMTP_EMAIL. The name is completed in
    // this branch alone, so a caller who gives an address should give the name with it.
    if (vynValue(w, QStringLiteral("ADRES_NADAWCY")).isEmpty()) {
        TvynRecord u;
        if (TvynTable *t = AppIF ? AppIF->Tables.Val(IDX("MI_UZT")) : nullptr)
            t->SelectRecordPk(&u, uzytkownik, true);
        (*w)[QStringLiteral("ADRES_NADAWCY")] =
            vynValue(&u, QStringLiteral("UZYTKOWNIK_LOKALNY"), QStringLiteral("0")) == u"1"
            ? vynValue(&u, QStringLiteral("EMAIL"))
            : AppLog::Konfiguracja(QStringLiteral("SMTP_EMAIL"));
        w->try_emplace(QStringLiteral("NAZWA_NADAWCY"), vynValue(&u, QStringLiteral("NAZWA")));
    }
    w->try_emplace(QStringLiteral("NOWY"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogEml::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Checked before the transaction opens, so a refusal leaves nothing to undo.
    if (const int r = Prawo(Polecenie::Dodaj); r <= 0)
        return r;
    return wTransakcji(0, params, wartosci, owner, true);
}

int LogEml::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int r = Prawo(Polecenie::Edytuj, QString::number(id)); r <= 0)
        return r;
    // Stays empty when there is no table; editing is refused for "1", the value WyslijEmail stores
    // after a successful send.
    QString status;
    if (Tabela())
        Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(id));
    if (status == u"1") {
        komunikat(QStringLiteral("Nie można edytować wysłanej wiadomości."));
        return -1;
    }
    return wTransakcji(id, params, wartosci, owner, false);
}

// The common course of adding and editing: `nowy` decides whether a record is made first. Maps the
// caller left out are replaced by local ones, so the steps below can write to them freely.
int LogEml::wTransakcji(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner, bool nowy)
{
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    const int wynik = WTransakcji(*this, [&] {
        if (nowy) {
            // The lambda holds `id` by reference, so the new key replaces the 0 that Dodaj passed
            // and the form opens on it.
            id = WstawPustyRekord(p, w);
            if (id <= 0)
                return id;
            // The contractor from the values comes first, then the list from the parameters, then
            // the file. None of the three helpers returns a result, so a recipient or file that
            // could not be added does not keep the form from opening.
            if (const int knt = vynIntValue(w, QStringLiteral("FK_KNT"), 0); knt > 0)
                UstawKontrahentaJakoOdbiorce(id, knt);
            if (const QString odbiorcy = vynValue(p, QStringLiteral("_ODBIORCY")); !odbiorcy.isEmpty())
                DodajOdbiorcowDoMaila(id, odbiorcy);
            if (const QString plik = vynValue(p, QStringLiteral("_ZALACZNIK")); !plik.isEmpty())
                DodajZalacznikDoMaila(id, plik);
        }
        // Opened inside the transaction, so the record prepared above and the changes made in the
        // form belong together.
        return OtworzFormularzEdycji(*this, id, p, w, owner);
    });
    // Sending waits until the transaction is over and its result is positive. The outcome of the
    // send is not passed on: the caller gets the saved message's key even if the mail did not go
    // out, and WyslijEmail tells the user itself.
    if (wynik > 0 && vynValue(p, QStringLiteral("__DONT_SEND_MESSAGE"), QStringLiteral("0")) != u"1") {
        TAppMapa wyslij{{kIdEml, QString::number(wynik)}};
        WyslijEmail(&wyslij, nullptr, 0, nullptr);
    }
    return wynik;
}

void LogEml::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    // The base class switches first, then the records that belong to mail follow to the same
    // `dbt`.
    PrzeniesRekordy(kRekordyPoczty, dbt);
}

// Stores one recipient through the logic of MI_EOD. Without that logic a warning is logged and the
// message stays without this recipient.
void LogEml::dodajOdbiorce(int idWiadomosci, const QString &nazwa, const QString &adres)
{
    TLog *odbiorcy = AppIF ? AppIF->Logs.Val(IDX("MI_EOD")) : nullptr;
    if (!odbiorcy) {
        ostrzezenie(QStringLiteral("Brak obiektu logiki odbiorców (MI_EOD)."));
        return;
    }
    TAppMapa w{{QStringLiteral("FK_EML"), QString::number(idWiadomosci)},
               {QStringLiteral("NAZWA_ODBIORCY"), nazwa},
               {QStringLiteral("ADRES_ODBIORCY"), adres},
               {QStringLiteral("UZT_ID"), idUzytkownika()}};
    QString pole;
    odbiorcy->Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
}

void LogEml::UstawKontrahentaJakoOdbiorce(int idWiadomosci, int idKontrahenta)
{
    TvynRecord k;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr)
        t->SelectRecordPk(&k, QString::number(idKontrahenta), true);
    // A contractor without an e-mail address adds no recipient.
    if (const QString adres = vynValue(&k, QStringLiteral("EMAIL")); !adres.isEmpty())
        dodajOdbiorce(idWiadomosci, vynValue(&k, QStringLiteral("NAZWA")), adres);
}

void LogEml::DodajOdbiorcowDoMaila(int idWiadomosci, const QString &lista)
{
    // The list alternates name and address: the items A, a, B give A with address a, then B with
    // address B.
    const QStringList pozycje = vyn::rtl::commaTextItems(lista);
    // The last item of an odd count is an address named by itself.
    for (qsizetype i = 0; i < pozycje.size(); i += 2)
        dodajOdbiorce(idWiadomosci, pozycje.at(i), i + 1 < pozycje.size() ? pozycje.at(i + 1) : pozycje.at(i));
}

void LogEml::DodajZalacznikDoMaila(int idWiadomosci, const QString &sciezka)
{
    TLog *zalaczniki = AppIF ? AppIF->Logs.Val(IDX("MI_ZLC")) : nullptr;
    if (!zalaczniki) {
        ostrzezenie(QStringLiteral("Brak obiektu logiki załączników (MI_ZLC): plik nie został dołączony."));
        return;
    }
    // ID_REKORDU and MI mark whose attachment it is; WyslijEmail selects by the same pair, so both
    // places must agree. The file is added without an edit form.
    TAppMapa w,
        p{{QStringLiteral("ID_REKORDU"), QString::number(idWiadomosci)},
          {QStringLiteral("MI"), QString::number(Identyfikator())},
          {QStringLiteral("_FILE_NAME"), sciezka},
          {QStringLiteral("_NO_EDIT_FORM"), QStringLiteral("1")}};
    zalaczniki->Dodaj(&p, &w, nullptr);
}

// Sends a stored message. 0 means that no attempt was made: no valid key or row, a resend
// declined, or no library. 1 means that the user's request was dealt with, also when the port was
// wrong, the recipient missing or the send failed, so it is no proof of delivery; STATUS is.
int LogEml::WyslijEmail(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const std::optional<int> id = liczbaZMapy(vynValue(params, kIdEml));
    TvynRecord wiadomosc;
    if (!id || *id <= 0 || !Tabela() || Tabela()->SelectRecordPk(&wiadomosc, QString::number(*id), true) <= 0)
        return 0;
    // A message already sent goes out again only after the user agrees.
    if (vynValue(&wiadomosc, QStringLiteral("STATUS")) == u"1"
        && AppIF->Kom(QStringLiteral("Ta wiadomość została już wysałana. Czy chcesz wysłać ponownie?"),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return 0;
    // The settings are those of the user the message belongs to, who need not be the one logged
    // in.
    const Ustawienia u = Ustawienia::uzytkownika(vynValue(&wiadomosc, QStringLiteral("FK_UZT")));
    if (!u.portPoprawny()) {
        ostrzezenie(QStringLiteral("Wiadomość %1: port serwera poczty nie jest liczbą.").arg(*id));
        komunikat(kNieWyslano);
        return 1;
    }
    // Made after the checks on the message and the port, so that a refusal there loads nothing.
    const Biblioteka poczta;
    if (!poczta)
        return 0;
    poczta.ustaw(u);
    poczta.tresc(vynValue(&wiadomosc, QStringLiteral("NAZWA_NADAWCY")),
                 vynValue(&wiadomosc, QStringLiteral("ADRES_NADAWCY")), vynValue(&wiadomosc, QStringLiteral("TEMAT")),
                 vynValue(&wiadomosc, QStringLiteral("TRESC")));
    // The key is a validated integer; so is the identifier number.
    TvynRecordSet odbiorcy, pliki;
    // Ordered by key, so the recipients are handed over in a fixed order.
    AppDM->DbT->SelRecordSet(QStringLiteral("SELECT * FROM EMAIL_ODBIORCY WHERE FK_EML = %1 ORDER BY ID").arg(*id),
                             &odbiorcy, false);
    for (TvynRecord &o : odbiorcy)
        poczta->AddRecipient(vynValue(&o, QStringLiteral("NAZWA_ODBIORCY")),
                             vynValue(&o, QStringLiteral("ADRES_ODBIORCY")));
    // Files hang on a header that names the owner by MI and ID_REKORDU; NAJNOWSZY = 1 leaves out
    // superseded versions.
    AppDM->DbT->SelRecordSet(
        QStringLiteral("SELECT ZLC.ID, ZLC.NAZWA_PLIKU FROM ZALACZNIKI ZLC JOIN ZALACZNIKI_NAGLOWKI "
                       "ZNG ON ZLC.FK_ZLC_ZNG = ZNG.ID WHERE ZNG.MI = %1 AND ZNG.ID_REKORDU = %2 "
                       "AND ZLC.NAJNOWSZY = 1 ORDER BY ZLC.ID")
            .arg(Identyfikator())
            .arg(*id),
        &pliki, false);
    // Has to follow tresc, which would set the plain text type again.
    if (!pliki.empty())
        poczta->SetContentType(QString());
    bool pelne = true;
    for (TvynRecord &z : pliki) {
        QBuffer bajty;
        // An unreadable file does not end the loop, so the log names every one of them before the
        // send is given up.
        if (AppLog::ZapiszBin(vynIntValue(&z, QStringLiteral("ID"), 0), &bajty) <= 0) {
            ostrzezenie(QStringLiteral("Wiadomość %1: nie można odczytać załącznika %2.")
                            .arg(*id)
                            .arg(vynValue(&z, QStringLiteral("NAZWA_PLIKU"))));
            pelne = false;
            continue;
        }
        poczta->AddStreamAttachment(bajty.data(), vynValue(&z, QStringLiteral("NAZWA_PLIKU")));
    }
    // Tested before wyslij, so nothing connects for a message without recipients.
    if (odbiorcy.empty()) {
        komunikat(QStringLiteral("Nie udało się wysłać wiadomości, ponieważ nie wprowadzono odbiorcy."));
        return 1;
    }
    // A message whose attachment cannot be read is not sent without it.
    QString powod;
    // With `pelne` false the send is not called at all; `powod` stays empty and the user sees the
    // general text without a reason.
    if (pelne && poczta.wyslij(QStringLiteral("Wiadomość %1").arg(*id), powod)) {
        // Stored after success alone; from now on Edytuj refuses the message and a resend asks
        // first.
        TvynRecord status{{QStringLiteral("STATUS"), QStringLiteral("1")}};
        QString pole;
        Tabela()->UpdatePk(&status, pole, QString::number(*id), false, false);
        // The parameter hides the success message; failures are shown regardless.
        if (vynValue(params, QStringLiteral("UKRYJ_KOMUNIKAT")) != u"1")
            komunikat(QStringLiteral("Wiadomość została wysłana."));
    } else {
        komunikat(zPowodem(kNieWyslano, powod));
    }
    return 1;
}

// Sends straight from the parameters and stores nothing. Returns 1 when sent and -1 otherwise,
// shows no message itself and leaves the library's reason in m_powod for the caller.
int LogEml::Wyslij(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // Cleared first, so that an early return does not leave the reason of a previous attempt.
    m_powod.clear();
    const Ustawienia u = Ustawienia::zMapy(params);
    const QString odbiorcy = vynValue(params, QStringLiteral("_RECIPIENTS"));
    if (u.serwer.isEmpty() || u.login.isEmpty() || u.haslo.isEmpty() || !u.port || odbiorcy.isEmpty())
        return -1;
    if (!u.portPoprawny()) {
        ostrzezenie(QStringLiteral("Port serwera poczty poza zakresem."));
        return -1;
    }
    // Every file is opened once for reading before the library is loaded; one that fails ends the
    // send with nothing connected.
    const QStringList pliki = vyn::rtl::commaTextItems(vynValue(params, QStringLiteral("_ATTACHMENTS")));
    for (const QString &plik : pliki) {
        if (QFile f(plik); !f.open(QIODevice::ReadOnly)) {
            ostrzezenie(QStringLiteral("Nie można odczytać załącznika ") + plik);
            return -1;
        }
    }
    const Biblioteka poczta;
    if (!poczta)
        return -1;
    poczta.ustaw(u);
    poczta.tresc(vynValue(params, QStringLiteral("_SENDER_NAME")), vynValue(params, QStringLiteral("_SENDER_ADDRESS")),
                 vynValue(params, QStringLiteral("_SUBJECT")), vynValue(params, QStringLiteral("_BODY")));
    // Read in pairs as in DodajOdbiorcowDoMaila; an odd last item serves as both name and address.
    const QStringList pozycje = vyn::rtl::commaTextItems(odbiorcy);
    for (qsizetype i = 0; i < pozycje.size(); i += 2)
        poczta->AddRecipient(pozycje.at(i), i + 1 < pozycje.size() ? pozycje.at(i + 1) : pozycje.at(i));
    for (const QString &plik : pliki)
        poczta->AddAttachment(plik);
    return poczta.wyslij(QStringLiteral("Wiadomość"), m_powod) ? 1 : -1;
}

// Connects with the given settings without sending: 1 for success, -1 otherwise. A bad port or a
// missing library gives -1 with no reason in m_powod, as these are found before the library is
// asked.
int LogEml::Testuj(TAppMapa *params)
{
    m_powod.clear();
    const Ustawienia u = Ustawienia::zMapy(params);
    if (!u.portPoprawny())
        return -1;
    const Biblioteka poczta;
    if (!poczta)
        return -1;
    poczta.ustaw(u);
    return poczta.testuj(m_powod) ? 1 : -1;
}

int LogEml::TestujPolaczenieSmtp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // The outcome reaches the user in the message; the returned 1 says only that the test was
    // carried out.
    komunikat(Testuj(params) <= 0 ? zPowodem(kBrakPolaczenia, m_powod)
                                  : QStringLiteral("Test połączenia zakończony powodzeniem."));
    return 1;
}

// Tells whether the user's settings are filled in, 1 or -1; it reads the stored values and
// connects to nothing.
int LogEml::CzyJestKonfiguracjaSmtp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const std::optional<int> id = liczbaZMapy(vynValue(params, QStringLiteral("_ID_UZT")));
    TvynView *uzytkownicy = AppIF ? AppIF->Views.Val(IDX("MI_UZT")) : nullptr;
    TvynRecord u;
    if (!id || !uzytkownicy || uzytkownicy->SelectRecordPk(&u, QString::number(*id), true) <= 0)
        return -1;
    // Server, login and password must not be empty and the port must differ from "0", which also
    // stands in for a missing port.
    const bool pelne = !vynValue(&u, QStringLiteral("SMTP_SERVER")).isEmpty()
        && !vynValue(&u, QStringLiteral("SMTP_LOGIN")).isEmpty()
        && !vynValue(&u, QStringLiteral("SMTP_PASSWORD")).isEmpty()
        && vynValue(&u, QStringLiteral("SMTP_PORT_NUMBER"), QStringLiteral("0")) != u"0";
    return pelne ? 1 : -1;
}

// Tests the connection, asks for a recipient, then sends through Wyslij with the same parameter
// map. The test comes first so that nobody is asked for an address when the server cannot be
// reached.
int LogEml::WiadomoscTestowa(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    if (!params || Testuj(params) < 1) {
        // With no parameters Testuj was not run, so m_powod could still hold an older reason and
        // is left out.
        komunikat(zPowodem(kBrakPolaczenia, params ? m_powod : QString()));
        return -1;
    }
    const QString program = IF ? IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString() : QString();
    // The caller's own subject, text and sender name are kept; these are filled in where missing.
    params->try_emplace(QStringLiteral("_SUBJECT"),
                        QStringLiteral("System ") + program + QStringLiteral(" - wiadomość testowa"));
    params->try_emplace(
        QStringLiteral("_BODY"),
        QStringLiteral("To jest wiadomość testowa wysłana z systemu ") + program
            + QStringLiteral(".\n\nJeżeli możesz ją przeczytać oznacza to, że konfiguracja serwera poczty "
                             "wychodzącej została wprowadzona poprawnie."));
    params->try_emplace(QStringLiteral("_SENDER_NAME"), QStringLiteral("System ") + program);
    TvynRecord u;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(IDX("MI_UZT")) : nullptr)
        t->SelectRecordPk(&u, idUzytkownika(), true);
    // The dialog starts with the name and e-mail of the logged-in user and returns the chosen
    // recipient in the same map.
    TAppMapa odbiorca{{QStringLiteral("NAZWA_ODBIORCY"), vynValue(&u, QStringLiteral("NAZWA"))},
                      {QStringLiteral("ADRES_ODBIORCY"), vynValue(&u, QStringLiteral("EMAIL"))}},
        puste;
    // A dialog left without confirmation ends here without a message.
    if (AppIF->Dialog(IDX("DI_EOD"), &odbiorca, &puste, owner) < 1)
        return -1;
    // One pair of name and address, in the list form that Wyslij takes apart again.
    params->try_emplace(QStringLiteral("_RECIPIENTS"),
                        vyn::rtl::commaText({vynValue(&odbiorca, QStringLiteral("NAZWA_ODBIORCY")),
                                             vynValue(&odbiorca, QStringLiteral("ADRES_ODBIORCY"))}));
    const int wynik = Wyslij(params, owner, 0, nullptr) > 0 ? 1 : -1;
    komunikat(wynik > 0 ? QStringLiteral("Wiadomość testowa została wysłana.") : zPowodem(kNieWyslano, m_powod));
    return wynik;
}

// Stores a message from TEMAT and TRESC and sends it at once, with no form. 0 comes back when it
// could not be saved, otherwise the result of WyslijEmail, where 1 may also follow a failed send.
int LogEml::UtworzIWyslijMail(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString uzytkownik = idUzytkownika();
    TAppMapa w{{QStringLiteral("TEMAT"), vynValue(params, QStringLiteral("TEMAT"))},
               {QStringLiteral("TRESC"), vynValue(params, QStringLiteral("TRESC"))},
               {QStringLiteral("FK_UZT"), uzytkownik},
               {QStringLiteral("UZT_ID"), uzytkownik}};
    QString pole;
    const int id = Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
    if (id <= 0)
        return 0;
    // Here the list holds addresses alone, not pairs: two items make two recipients, each with its
    // address as the name.
    for (const QString &adres : vyn::rtl::commaTextItems(vynValue(params, QStringLiteral("ODBIORCY"))))
        dodajOdbiorce(id, adres, adres);
    TAppMapa wyslij{{kIdEml, QString::number(id)}, {QStringLiteral("UKRYJ_KOMUNIKAT"), QStringLiteral("1")}};
    return WyslijEmail(&wyslij, nullptr, 0, nullptr);
}
