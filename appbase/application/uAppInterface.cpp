// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppInterface.h"

#include "uAppBrakFunkcji.h"
#include "MessageBox.h"
#include "uAppConst.h"
#include "uAppLogPomoc.h"
#include "uOdpowiedzi.h"
#include "ufrKmn.h"
#include "ufrWait.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

// The registry exists from the moment the library is loaded and is never freed.
TvynInterface *IF = new TvynInterface();
TAppInterface *AppIF = nullptr;
TAppConst *AppConst = nullptr;
TAppData *AppData = nullptr;
TAppSafe *AppSafe = nullptr;
TAppDebug *AppDebug = nullptr;
TAppDM *AppDM = nullptr;

namespace {

using vyn::rtl::MessageAnswer;
using vyn::rtl::MessageButtons;
using vyn::rtl::MessageKind;
using vyn::rtl::MessageRequest;

const QString kMainIndex = QStringLiteral("_@MAIN_INDEX");
const QString kFunkcjaKomunikatowSP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");

// The named function's text of a stored-procedure result; empty while it is not registered.
QString TekstProcedury(int kod)
{
    // While the function is not registered the text is empty, which SPBlad takes as nothing to
    // show.
    if (!IF || !IF->Funkcje.Exs(kFunkcjaKomunikatowSP))
        return QString();
    TvynParametry p(QStringLiteral("NUMER"), kod);
    return IF->F(kFunkcjaKomunikatowSP, &p).toString();
}

MessageKind rodzajKomunikatu(vynKmn::KmnTyp typ)
{
    switch (typ) {
    case vynKmn::kmnBlad: return MessageKind::Error;
    case vynKmn::kmnZapytanie: return MessageKind::Question;
    case vynKmn::kmnOstrzezenie: return MessageKind::Warning;
    case vynKmn::kmnInformacja: break;
    }
    return MessageKind::Information;
}

// The way back from rodzajKomunikatu: Kom turns the type into a kind for the request, and the
// presenter turns it into a type again for TfrKmn. A plain message never gets here, as the
// presenter hands it on first.
vynKmn::KmnTyp typKomunikatu(MessageKind rodzaj)
{
    switch (rodzaj) {
    case MessageKind::Error: return vynKmn::kmnBlad;
    case MessageKind::Question: return vynKmn::kmnZapytanie;
    case MessageKind::Warning: return vynKmn::kmnOstrzezenie;
    default: return vynKmn::kmnInformacja;
    }
}

// Serves both the window's answer and the default answer in Kom; any number other than odpTak and
// odpNie counts as Ok.
MessageAnswer odpowiedzOkna(int odpowiedz)
{
    switch (odpowiedz) {
    case vynKmn::odpTak: return MessageAnswer::Yes;
    case vynKmn::odpNie: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
    }
}

// Cancel counts as "Nie". None, a message that ended without an answer, becomes the answer
// BezpiecznaOdpowiedz gives for the type, so callers need no extra case.
int odpowiedzKom(MessageAnswer odpowiedz, vynKmn::KmnTyp typ)
{
    switch (odpowiedz) {
    case MessageAnswer::Yes: return vynKmn::odpTak;
    case MessageAnswer::No:
    case MessageAnswer::Cancel: return vynKmn::odpNie;
    case MessageAnswer::Ok: return vynKmn::odpOk;
    case MessageAnswer::None: break;
    }
    return vynKmn::BezpiecznaOdpowiedz(typ);
}

// Calls an opener of a table entry; the entry must be filled. Failures are logged, and give `blad`.
template <class Wynik, class Wywolanie>
Wynik wywolaj(const char *tablica, int n, Wynik blad, Wywolanie &&wywolanie)
{
    // Openers come from other modules, so whatever they throw stops here. The caller gets its own
    // failure value: null for a frame, -1 for a list window, 0 for a dialog.
    try {
        return wywolanie();
    } catch (...) {
        IF->Log->Error(QStringLiteral("[AppIF] Wyjątek w funkcji tablicy %1 dla indeksu %2: %3")
                           .arg(QLatin1String(tablica))
                           .arg(n)
                           .arg(AppLogPomoc::OpisWyjatku()));
        return blad;
    }
}

// The caller's map, or the call's own when there is none, with "_@MAIN_INDEX" = n.
TAppMapa *zIndeksem(int n, TAppMapa *params, TAppMapa &wlasne)
{
    // The result may point to wlasne, so the caller must keep that map alive until the opener
    // returns. A map passed in by the caller is changed and keeps the index entry afterwards.
    TAppMapa *mapa = params ? params : &wlasne;
    (*mapa)[kMainIndex] = QString::number(n);
    return mapa;
}

void brakWpisu(const char *tablica, int n)
{
    IF->Log->Warning(
        QStringLiteral("[AppIF] Brak wpisu w tablicy %1 dla indeksu %2.").arg(QLatin1String(tablica)).arg(n));
}

}   // namespace

// The range is logged by its last valid index: for index 100 in a table of 100 entries the line
// says 0..99.
void AppTablicaPozaZakresem(const char *tablica, int indeks, int rozmiar)
{
    IF->Log->Error(QStringLiteral("[AppIF] Indeks %1 poza tablicą %2 (0..%3) - pominięto.")
                       .arg(indeks)
                       .arg(QLatin1String(tablica))
                       .arg(rozmiar - 1));
}

struct TAppInterface::Prywatne
{
    // The message window presents the program's own kinds; the function that was in place before
    // keeps the plain boxes, and everything once the window is gone.
    struct Prezenter
    {
        // Becomes null by itself when the window is destroyed. The destructor of TAppInterface
        // leaves the presenter installed, so this is what sends later messages to the previous
        // function.
        QPointer<TfrKmn> okno;
        vyn::rtl::MessageBoxFunction poprzednia;

        MessageAnswer operator()(const MessageRequest &r) const
        {
            if (r.kind == MessageKind::Plain || !okno)
                return poprzednia ? poprzednia(r) : vyn::rtl::defaultMessageBox(r);
            const vynKmn::KmnTyp typ = typKomunikatu(r.kind);
            // A message raised while the window is already open (from a timer, say) gets a window of its own.
            if (okno->isVisible()) {
                TfrKmn drugie;
                return odpowiedzOkna(drugie.Pokaz(r.caption, r.text, typ, r.autoCloseSeconds));
            }
            return odpowiedzOkna(okno->Pokaz(r.caption, r.text, typ, r.autoCloseSeconds));
        }
    };

    std::unique_ptr<TfrKmn> kmn;
    std::unique_ptr<TfrWait> wait;
};

TAppInterface::TAppInterface() : d(std::make_unique<Prywatne>())
{
    // IF is used without a check: it must be constructed before any TAppInterface.
    IF->Log->SetPoziomLogowania(TvynSystemLog::plDebug);
    d->kmn = std::make_unique<TfrKmn>();
    d->wait = std::make_unique<TfrWait>();
    frKmn = d->kmn.get();
    frWait = d->wait.get();

    // Shared rather than captured by value: the previous function is known only once
    // setMessageBoxFunction returns, when the lambda is already installed. A copy inside the
    // lambda would never receive it.
    auto prezenter = std::make_shared<Prywatne::Prezenter>();
    prezenter->okno = frKmn;
    prezenter->poprzednia =
        vyn::rtl::setMessageBoxFunction([prezenter](const MessageRequest &r) { return (*prezenter)(r); });
}

TAppInterface::~TAppInterface()
{
    // The public pointers are cleared before the windows go, so Czekaj, CzekajKrok and Kom find
    // null instead of a window being destroyed.
    frKmn = nullptr;
    frWait = nullptr;
    d->kmn.reset();
    d->wait.reset();
}

TvynFrame *TAppInterface::fmLista(int n, int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent)
{
    TAppMapa wlasne;
    TAppMapa *mapa = zIndeksem(n, params, wlasne);
    // A copy of the entry, so the creator being run stays alive even if its table entry is
    // replaced meanwhile.
    const TListFrameCreator tworca = ListFrames.Val(n);
    if (!tworca) {
        // Only the log tells of a missing frame; the user sees no message, unlike with a missing
        // list window or dialog.
        brakWpisu(ListFrames.Nazwa(), n);
        return nullptr;
    }
    return wywolaj<TvynFrame *>(ListFrames.Nazwa(), n, nullptr,
                                [&] { return tworca(logIndeks, sqlIndeks, mapa, parent); });
}

int TAppInterface::fmLista(int n, bool wybierz, int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
{
    TAppMapa wlasne;
    // The index is written before the table is looked up, so the caller's map has it even when no
    // opener is found.
    TAppMapa *mapa = zIndeksem(n, params, wlasne);
    const TListWindowOpener otwieracz = ListWindows.Val(n);
    if (!otwieracz) {
        FunkcjaNiedostepna(QStringLiteral("%1[%2]").arg(QLatin1String(ListWindows.Nazwa())).arg(n));
        return -1;
    }
    return wywolaj<int>(ListWindows.Nazwa(), n, -1,
                        [&] { return otwieracz(wybierz, logIndeks, sqlIndeks, mapa, owner); });
}

int TAppInterface::Dialog(int n, TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
{
    // The range is tested before Val, so a number outside the table gives an empty opener and ends
    // like a dialog that was never registered.
    const TDialogOpener otwieracz = Dialogs.WZakresie(n) ? Dialogs.Val(n) : TDialogOpener();
    if (!otwieracz) {
        FunkcjaNiedostepna(QStringLiteral("%1[%2]").arg(QLatin1String(Dialogs.Nazwa())).arg(n));
        return 0;
    }
    // Stand in for null maps during the call; values the dialog writes into them are lost. No
    // "_@MAIN_INDEX" is added here, unlike in fmLista.
    TAppMapa wlasneWartosci, wlasneParametry;
    return wywolaj<int>(Dialogs.Nazwa(), n, 0, [&] {
        return otwieracz(wartosci ? wartosci : &wlasneWartosci, params ? params : &wlasneParametry, owner);
    });
}

int TAppInterface::Kom(const QString &tekst, vynKmn::KmnTyp typ, int sekundy)
{
    MessageRequest r;
    r.caption = IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString();
    r.text = tekst;
    r.kind = rodzajKomunikatu(typ);
    // A warning asks "Tak" or "Nie" just as a question does; errors and information have only
    // "OK". Callers that pass kmnOstrzezenie must therefore handle odpNie.
    const bool pyta = typ == vynKmn::kmnZapytanie || typ == vynKmn::kmnOstrzezenie;
    r.buttons = pyta ? MessageButtons::YesNo : MessageButtons::Ok;
    r.defaultAnswer = odpowiedzOkna(vynKmn::BezpiecznaOdpowiedz(typ));
    // A negative time counts as 0.
    r.autoCloseSeconds = qMax(0, sekundy);
    // The wait window stays on top of every other: it steps aside while the message is read.
    const bool czekanie = frWait && frWait->isVisible();
    if (czekanie)
        frWait->hide();
    // Reaches the presenter installed by the constructor, which picks the window. Events run while
    // the message is open, so frWait is tested again afterwards.
    const MessageAnswer odpowiedz = vyn::rtl::messageBox(r);
    if (czekanie && frWait)
        frWait->show();
    return odpowiedzKom(odpowiedz, typ);
}

// A plain number as the second argument means seconds, not a type: Kom(tekst, 5) is information
// with a time of 5. Kom(tekst) also lands here, since the other form has no default type.
int TAppInterface::Kom(const QString &tekst, int sekundy)
{
    return Kom(tekst, vynKmn::kmnInformacja, sekundy);
}

// Only the first two texts use pole. The empty text stands for an unknown code, and Blad and
// TekstBleduProcedury both rely on it.
QString TAppInterface::TekstBledu(int kod, const QString &pole)
{
    switch (kod) {
    case odpowiedz::kPustePoleWymagane:
        return QStringLiteral("Pole '") + pole + QStringLiteral("' nie może być puste!");
    case odpowiedz::kWartoscNieunikalna:
        return QStringLiteral("Pole '") + pole + QStringLiteral("' powinno mieć unikalną wartość!");
    case odpowiedz::kBrakKlucza: return QStringLiteral("Nie podano wartości klucza głównego!");
    case odpowiedz::kBrakRekordu: return QStringLiteral("Nie znaleziono w bazie wskazanego rekordu!");
    case odpowiedz::kBrakKontrolki: return QStringLiteral("Nie przypisano żadnej kontrolki!");
    case odpowiedz::kBrakPolDoEdycji: return QStringLiteral("Nie wybrano żadnych pól do edycji.");
    case odpowiedz::kEdycjaWieluRekordow:
        return QStringLiteral(
            "Ewidencja nie obsługuje edycji wielu rekordów. Proszę zaznaczyć jedną pozycję do edycji.");
    default: return QString();
    }
}

void TAppInterface::Blad(int kod, const QString &pole, vynKmn::KmnTyp typ, int sekundy)
{
    const QString tekst = TekstBledu(kod, pole);
    if (!tekst.isEmpty())
        Kom(tekst, typ, sekundy);
}

void TAppInterface::SPBlad(int kod, const QString &, vynKmn::KmnTyp typ, int sekundy)
{
    // The bounds are exclusive, so -109 to -101 pass. Such a code can bring two messages in a row:
    // first the table-layer text, as information without a time, then the named function's text
    // with the caller's type and seconds.
    if (kod > -110 && kod < -100)
        Blad(kod, QString(), vynKmn::kmnInformacja, 0);
    const QString tekst = TekstProcedury(kod);
    if (!tekst.isEmpty())
        Kom(tekst, typ, sekundy);
}

QString TAppInterface::TekstBleduProcedury(int kod)
{
    // Gives one text where SPBlad may show two: the table-layer text wins, and the named function
    // is asked only when that is empty, as for -109, which is in the range but has no text in
    // Blad.
    const QString tekst = kod > -110 && kod < -100 ? TekstBledu(kod, QString()) : QString();
    return tekst.isEmpty() ? TekstProcedury(kod) : tekst;
}

void TAppInterface::Czekaj(bool pokaz, const QString &tytul)
{
    if (!frWait)
        return;
    if (pokaz) {
        // Calls are not counted: a second Czekaj(true) changes nothing, and a single Czekaj(false)
        // hides the window however many calls asked for it. Nested work should use TAppCzekaj,
        // where only the scope that showed the window hides it.
        if (!frWait->isVisible()) {
            frWait->stxTytul->setText(tytul);
            frWait->show();
            // The caller works on this thread next: the window is painted before it starts.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } else if (frWait->isVisible()) {
        frWait->hide();
    }
}

void TAppInterface::CzekajKrok(const QString &tekst)
{
    if (!frWait || !frWait->isVisible())
        return;
    frWait->stxTytul->setText(tekst);
    // Repaints at once, as the caller does not return to the event loop between steps. User input
    // is held back so that a click cannot start another action in the middle of the work; timers
    // and other events still run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAppInterface::UstawPlikAnimacji(const QString &)
{}
