// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynEditRepository.h"

#include "EditItem.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QDebug>
#include <functional>

namespace {

using vyn::widgets::EditItem;
using vyn::widgets::EditKind;
using vyn::widgets::EditProperties;

// Creates edit items from text maps and looks them up in one shared repository. add() finds the
// row of the kind table that matches the description's class name, lets that row's function copy
// the keys into a new item's properties, and files the item. The functions work through a small
// reader class which leaves a property alone when its key is absent. Repository and log are
// process-wide pointers that are not owned, so they must be set before use and outlive it; with no
// repository, add() does nothing and get() answers null. The three actions at the end offer the
// lookups through parameter maps.
vyn::widgets::EditRepository *g_repozytorium = nullptr;
TvynSystemLog *g_log = nullptr;

// Any unknown text means left, so a misspelt value still changes the alignment.
Qt::Alignment poziomo(const QString &v)
{
    if (v == QLatin1String("CENTER"))
        return Qt::AlignHCenter;
    if (v == QLatin1String("RIGHT_JUSTIFY"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Any unknown text means top.
Qt::Alignment pionowo(const QString &v)
{
    if (v == QLatin1String("BOTTOM_JUSTIFY"))
        return Qt::AlignBottom;
    if (v == QLatin1String("CENTER"))
        return Qt::AlignVCenter;
    return Qt::AlignTop;
}

// Builds a positive and a negative section with thousands grouping: 2 gives ",0.00;-,0.00". A
// negative count is treated as 0.
QString formatZMiejsc(int miejsca)
{
    const QString zera(qMax(0, miejsca), QLatin1Char('0'));
    return QStringLiteral(",0.") + zera + QStringLiteral(";-,0.") + zera;
}

// Applies the keys of one kind in their order to the item's settings.
class Opis
{
public:
    // Keeps references to both the map and the properties, so it may live only as long as the
    // changeProperties call that makes it.
    Opis(TvynMap<QString> &opis, EditProperties &p) : m_opis(opis), p(p) {}

    // Besides answering, this places the map on the entry, which the m_opis.Val() calls below rely
    // on.
    bool jest(const char *klucz) { return m_opis.Exs(QString::fromLatin1(klucz)); }
    QString tekst(const char *klucz) { return jest(klucz) ? m_opis.Val() : QString(); }
    // A missing key keeps the property as it was; the default counts only for a key whose text is
    // neither TRUE nor FALSE. With default true, "yes" gives true; with default false it gives
    // false.
    void flaga(const char *klucz, bool &pole, bool domyslna)
    {
        if (jest(klucz))
            pole = TvynEditRepository::StrToBool(m_opis.Val(), domyslna);
    }
    // Anything but "FALSE" switches it on.
    void wlaczone(const char *klucz, bool &pole)
    {
        if (jest(klucz))
            pole = m_opis.Val() != QLatin1String("FALSE");
    }
    // Answers whether the number was taken. On false the target is untouched, so a caller can tell
    // a real 0 from a missing or unreadable key.
    bool liczba(const char *klucz, int &wartosc)
    {
        if (!jest(klucz))
            return false;
        bool ok = false;
        const int v = m_opis.Val().trimmed().toInt(&ok);
        if (!ok) {
            const QString blad = QStringLiteral("TvynEditRepository.add: klucz %1 nie jest liczbą całkowitą: \"%2\"")
                                     .arg(QString::fromLatin1(klucz), m_opis.Val());
            // The log is optional, so a bad number is still reported when none has been set.
            if (g_log)
                g_log->Error(blad);
            else
                qWarning().noquote() << blad;
            return false;
        }
        wartosc = v;
        return true;
    }
    // The two directions are split and joined again so that describing one keeps the other. A null
    // second key, as check boxes pass, leaves the vertical part alone.
    void wyrownanie(const char *poz, const char *pion)
    {
        Qt::Alignment h = p.alignment & Qt::AlignHorizontal_Mask;
        Qt::Alignment v = p.alignment & Qt::AlignVertical_Mask;
        if (jest(poz))
            h = poziomo(m_opis.Val());
        if (pion && jest(pion))
            v = pionowo(m_opis.Val());
        p.alignment = h | v;
    }

private:
    TvynMap<QString> &m_opis;

public:
    EditProperties &p;
};

void waluta(Opis &o)
{
    EditProperties &p = o.p;
    o.wyrownanie("ALIGNMENT_HORZ", "ALIGNMENT_VERT");
    o.wlaczone("AUTO_SELECT", p.autoSelect);
    // Must be read before the display format, which is derived from it when none is given.
    o.liczba("DECIMAL_PLACES", p.decimalPlaces);
    // With 3 places the format becomes ",0.000;-,0.000"; a negative count stands for 2 places
    // here.
    if (!o.jest("DISPLAY_FORMAT"))
        p.displayFormat = formatZMiejsc(p.decimalPlaces < 0 ? 2 : p.decimalPlaces);
    else
        p.displayFormat = o.tekst("DISPLAY_FORMAT");
    if (o.jest("ECHO_MODE")) {
        const QString tryb = o.tekst("ECHO_MODE");
        // An unknown mode is ignored rather than taken as NORMAL.
        if (tryb == QLatin1String("NORMAL") || tryb == QLatin1String("PASSWORD"))
            p.password = tryb == QLatin1String("PASSWORD");
    }
    if (o.jest("EDIT_FORMAT"))
        p.editFormat = o.tekst("EDIT_FORMAT");
    o.wlaczone("HIDE_SELECTION", p.hideSelection);
    o.liczba("MAX_LENGTH", p.maxLength);
    // Shared by both limits, and copied only when liczba() has just filled it. Limits are whole
    // numbers: "10.5" is reported and sets nothing.
    int granica = 0;
    if (o.liczba("MAX_VALUE", granica))
        p.maxValue = granica;
    if (o.liczba("MIN_VALUE", granica))
        p.minValue = granica;
    o.wlaczone("NULLABLE", p.nullable);
    if (o.jest("NULL_STRING"))
        p.nullText = o.tekst("NULL_STRING");
    o.flaga("READ_ONLY", p.readOnly, false);
    o.flaga("USE_DISPLAY_FORMAT_WHEN_ENDING", p.useDisplayFormatWhenEditing, false);
    o.flaga("USE_LEFT_ALIGNMENT_ON_EDITING", p.useLeftAlignmentOnEditing, true);
    o.flaga("USE_THOUSAND_SEPARATOR", p.thousandSeparator, false);
    o.flaga("VALIDATE_ON_ENTER", p.validateOnEnter, true);
}

// Like the currency kind, PRECISION comes before the format derived from it, but a negative
// precision gives no decimals instead of two.
void kalkulator(Opis &o)
{
    EditProperties &p = o.p;
    o.wyrownanie("ALIGNMENT_HORZ", "ALIGNMENT_VERT");
    o.wlaczone("AUTO_SELECT", p.autoSelect);
    o.flaga("BEEP_ON_ERROR", p.beepOnError, true);
    o.liczba("PRECISION", p.precision);
    if (!o.jest("DISPLAY_FORMAT"))
        p.displayFormat = formatZMiejsc(p.precision);
    else
        p.displayFormat = o.tekst("DISPLAY_FORMAT");
    o.flaga("IMMEDIATE_POST", p.immediatePost, false);
    o.flaga("QUICK_CLOSE", p.quickClose, false);
    o.flaga("READ_ONLY", p.readOnly, false);
    o.flaga("SCIENTIFIC_FORMAT", p.scientificFormat, false);
    o.flaga("USE_LEFT_ALIGNMENT_ON_EDITING", p.useLeftAlignmentOnEditing, true);
    o.flaga("USE_THOUSAND_SEPARATOR", p.thousandSeparator, false);
    o.flaga("VALIDATE_ON_ENTER", p.validateOnEnter, true);
}

void poleWyboru(Opis &o)
{
    EditProperties &p = o.p;
    o.wyrownanie("ALIGNMENT", nullptr);
    o.flaga("ALLOW_GRAYED", p.allowGrayed, false);
    bool pelnaRamka = false;
    o.flaga("FULL_FOCUS_RECT", pelnaRamka, false);
    // Written even when the key is absent, so the entry always exists as "0" or "1";
    // UseAlignmentWhenInplace below works the same way.
    p.extra[QStringLiteral("FullFocusRect")] = pelnaRamka ? QStringLiteral("1") : QStringLiteral("0");
    o.flaga("IMMEDIATE_POST", p.immediatePost, false);
    o.flaga("MULTI_LINE", p.multiLine, false);
    if (o.jest("NULL_STYLE")) {
        const QString styl = o.tekst("NULL_STYLE");
        // An unknown style leaves the NullStyle entry unwritten.
        if (styl == QLatin1String("GRAYED_CHECKED") || styl == QLatin1String("INACTIVE")
            || styl == QLatin1String("UNCHECKED"))
            p.extra[QStringLiteral("NullStyle")] = styl;
    }
    o.flaga("READ_ONLY", p.readOnly, false);
    bool wSiatce = false;
    o.flaga("USE_ALIGNMENT_WHEN_INPLACE", wSiatce, false);
    p.extra[QStringLiteral("UseAlignmentWhenInplace")] = wSiatce ? QStringLiteral("1") : QStringLiteral("0");
    // These values are fixed and no key changes them. Grayed and unchecked both give 0, so the
    // value alone does not tell them apart.
    p.valueChecked = 1;
    p.valueGrayed = 0;
    p.valueUnchecked = 0;
}

// Ties a class name from the descriptions to the item kind and to the function that reads its
// keys.
struct Rodzaj
{
    const char *klasa;
    EditKind rodzaj;
    void (*ustaw)(Opis &);
};

// A new kind needs a row here and a function of its own; names are compared exactly, including
// case.
const Rodzaj kRodzaje[] = {
    {"TcxCurrencyEditProperties", EditKind::Currency, &waluta},
    {"TcxCalcEditProperties", EditKind::Calc, &kalkulator},
    {"TcxCheckBoxProperties", EditKind::CheckBox, &poleWyboru},
};

}   // namespace

void TvynEditRepository::setRepository(vyn::widgets::EditRepository *repozytorium)
{
    g_repozytorium = repozytorium;
}

vyn::widgets::EditRepository *TvynEditRepository::repository()
{
    return g_repozytorium;
}

void TvynEditRepository::setLog(TvynSystemLog *log)
{
    g_log = log;
}

// Case and blanks count: "true" or " TRUE" gives the default.
bool TvynEditRepository::StrToBool(const QString &tekst, bool domyslna)
{
    if (tekst == QLatin1String("TRUE"))
        return true;
    if (tekst == QLatin1String("FALSE"))
        return false;
    return domyslna;
}

void TvynEditRepository::add(TvynMap<QString> *opis)
{
    if (!opis || !g_repozytorium || !opis->Exs(QStringLiteral("RODZAJ")))
        return;
    // Copied before NAZWA is searched, because that search moves the map to another entry.
    const QString klasa = opis->Val();
    for (const Rodzaj &r : kRodzaje) {
        if (klasa != QLatin1String(r.klasa))
            continue;
        const QString nazwa = opis->Exs(QStringLiteral("NAZWA")) ? opis->Val() : QString();
        auto item = std::make_shared<EditItem>(nazwa, r.rodzaj);
        // The item is fully set up before the repository gets it, so nobody can find it half
        // described.
        item->changeProperties([&](EditProperties &p) {
            Opis o(*opis, p);
            r.ustaw(o);
        });
        g_repozytorium->add(item);
        return;
    }
}

EditItem *TvynEditRepository::get(const QString &nazwa)
{
    return g_repozytorium ? g_repozytorium->get(nazwa) : nullptr;
}

QString TvynEditRepository::getDisplayFormat(const EditItem *item)
{
    return item ? item->numberDisplayFormat() : QString();
}

SetUpEditStyles::SetUpEditStyles() : TvynAction(QStringLiteral("SET_UP_EDIT_STYLES"))
{}

QVariant SetUpEditStyles::Action(TvynParametry *)
{
    TvynEditRepository::init();
    return 1;
}

TvynGetEditStyle::TvynGetEditStyle() : TvynAction(QStringLiteral("GET_EDIT_STYLE"))
{}

QVariant TvynGetEditStyle::Action(TvynParametry *p)
{
    if (!p)
        return 1;
    const QString nazwa = p->Exs(QStringLiteral("EDIT_STYLE")) ? p->Val().toString() : QString();
    // The object is inserted even when it is null, so the caller must test its value and not just
    // its presence.
    p->Obiekty.Ins(QStringLiteral("_OBJECT_EDIT_STYLE"), TvynEditRepository::get(nazwa));
    return 1;
}

TvynGetDisplayFormat::TvynGetDisplayFormat() : TvynAction(QStringLiteral("GET_EDIT_DISPLAY_FORMAT"))
{}

QVariant TvynGetDisplayFormat::Action(TvynParametry *p)
{
    if (!p)
        return 1;
    // EDIT_STYLE is an object here, whereas GET_EDIT_STYLE reads a text under the same key. An
    // object of another type counts as none and gives an empty format.
    const EditItem *item =
        p->Obiekty.Exs(QStringLiteral("EDIT_STYLE")) ? qobject_cast<EditItem *>(p->Obiekty.Val()) : nullptr;
    p->Ins(QStringLiteral("_DISPLAY_FORMAT"), TvynEditRepository::getDisplayFormat(item));
    return 1;
}
