// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynStyleRepository.h"

#include "MessageBox.h"
#include "Style.h"
#include "uvynSystemLog.h"

#include <QObject>
#include <memory>

namespace {

using vyn::widgets::StyleDescription;
using vyn::widgets::StyleRepository;

// Holds the one repository in a function-local static, built on the first call. It returns the
// pointer itself by reference, so that freeRepository() can reset it and filled() can put a new
// one in its place. The initializer runs only once, so after a reset the pointer stays null until
// filled() is called.
std::unique_ptr<StyleRepository> &holder()
{
    static std::unique_ptr<StyleRepository> repository = std::make_unique<StyleRepository>();
    return repository;
}

// The way in for code that adds, saves or loads: it creates a repository when there is none.
// Look-ups go through repository() instead and never create one. The reference is valid only until
// freeRepository().
StyleRepository &filled()
{
    std::unique_ptr<StyleRepository> &r = holder();
    if (!r)
        r = std::make_unique<StyleRepository>();
    return *r;
}

StyleDescription description(const TvynMap<QString> &opis)
{
    StyleDescription d;
    for (const auto &[key, value] : opis)
        d.emplace(key, value);
    return d;
}

// Each text is a row of KEY=value pairs, each ended by a colon; the order of the keys differs
// between rows. STYLE_NAME is the name that kBuiltInSheet refers to, so STYLE_CONTENT_EVEN=sZEBRA1
// there means the second entry here. Rename a style in both places.
const char *const kBuiltInStyles[] = {
    "STYLE_COLOR=0x00E8D0C6:STYLE_TEXT_COLOR=0x000000:STYLE_NAME=sACTIVE:",
    "STYLE_FONT_SIZE=8:STYLE_COLOR=0x00FCFBF8:STYLE_NAME=sZEBRA1:STYLE_TEXT_COLOR=0x000000:",
    "STYLE_FONT_SIZE=8:STYLE_COLOR=0x00F2F0EA:STYLE_NAME=sZEBRA2:STYLE_TEXT_COLOR=0x000000:",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one style written over two lines
    "STYLE_NAME=sStyle1:STYLE_FONT_CHARSET=1:STYLE_FONT_COLOR=0x000000:STYLE_FONT_SIZE=8:STYLE_FONT_NAME=MS Sans Serif:"
    "STYLE_FONT_STYLE_BOLD=1:",
    "STYLE_FONT_SIZE=8:STYLE_NAME=sHeader:STYLE_COLOR=0xC0C0C0:STYLE_TEXT_COLOR=0x000000:",
};

// The STYLE_SHEET_NAME given here is the one init() looks for. If the two differed, init() would
// add the styles and the sheet again on every call.
const char *const kBuiltInSheet = "STYLE_SHEET_NAME=vyn_theme:STYLE_HEADER=sHeader:STYLE_CONTENT_EVEN=sZEBRA1:"
                                  "STYLE_CONTENT_ODD=sZEBRA2:STYLE_FOOTER=sStyle1:STYLE_SELECTION=sACTIVE:";

// Each key serves twice in GetStyle: as the parameter that holds a style name and, prefixed, as
// the name of the result, so STYLE_HEADER gives _OBJECT_STYLE_HEADER.
const char *const kStyleKeys[] = {"STYLE_SELECTION", "STYLE_CONTENT_EVEN", "STYLE_CONTENT_ODD", "STYLE_FOOTER",
                                  "STYLE_HEADER"};

}   // namespace

// Destroying any instance frees the repository that all the static methods share, so an instance
// has to live as long as the styles are in use.
TvynStyleRepository::~TvynStyleRepository()
{
    freeRepository();
}

void TvynStyleRepository::addStyle(const TvynMap<QString> &opis)
{
    filled().addStyle(description(opis));
}

void TvynStyleRepository::addStyleSheet(const TvynMap<QString> &opis, const QString &klasa)
{
    filled().addStyleSheet(description(opis), klasa);
}

// The const_cast is needed because style() is taken as giving a const pointer, while callers and
// the object map of GetStyle work with a mutable one.
vyn::widgets::Style *TvynStyleRepository::getStyle(const QString &nazwa)
{
    StyleRepository *r = repository();
    return r ? const_cast<vyn::widgets::Style *>(r->style(nazwa)) : nullptr;
}

vyn::widgets::StyleSheet *TvynStyleRepository::getStyleSheet(const QString &nazwa)
{
    StyleRepository *r = repository();
    return r ? r->styleSheet(nazwa) : nullptr;
}

void TvynStyleRepository::initStyles()
{
    for (const char *text : kBuiltInStyles)
        filled().addStyle(StyleRepository::parseDescription(QString::fromUtf8(text)));
}

void TvynStyleRepository::initStyleSheets()
{
    filled().addStyleSheet(StyleRepository::parseDescription(QString::fromUtf8(kBuiltInSheet)),
                           QStringLiteral("TcxGridTableViewStyleSheet"));
}

void TvynStyleRepository::init()
{
    // The sheet is added last, so finding it stands for the styles being there too.
    if (getStyleSheet(QStringLiteral("vyn_theme")))
        return;
    initStyles();
    initStyleSheets();
}

bool TvynStyleRepository::saveStyleSheet(const QString &plik)
{
    return filled().saveStyleSheets(plik);
}

void TvynStyleRepository::loadStyleSheet(const QString &plik, const QString &klasa)
{
    filled().loadStyleSheets(plik, klasa);
}

void TvynStyleRepository::freeRepository()
{
    holder().reset();
}

StyleRepository *TvynStyleRepository::repository()
{
    return holder().get();
}

int GetStyle::Action(TvynMap<QString> *params, TvynMap<QObject *> *wyniki)
{
    if (!params || !wyniki)
        return 1;
    for (const char *key : kStyleKeys) {
        const QString k = QString::fromLatin1(key);
        // Val() without a key reads the entry that Exs has just found, so no other look-up in
        // params may come between the two. With no repository the key still gets an entry, holding
        // null.
        if (params->Exs(k))
            wyniki->Ins(QStringLiteral("_OBJECT_") + k, TvynStyleRepository::getStyle(params->Val()));
    }
    if (params->Exs(QStringLiteral("STYLE_SHEET")))
        wyniki->Ins(QStringLiteral("_OBJECT_STYLE_SHEET"), TvynStyleRepository::getStyleSheet(params->Val()));
    return 1;
}

SetUpStyles::SetUpStyles(TvynSystemLog &log) : m_log(log)
{}

int SetUpStyles::Action(TvynMap<QString> *, TvynMap<QObject *> *obiekty)
{
    // The tests depend on their order: first the map, then the key, then the object that Exs
    // found. OWNER is only checked for presence here and is not passed on to init().
    if (!obiekty || !obiekty->Exs(QStringLiteral("OWNER")) || !obiekty->Val()) {
        const QString tekst = QStringLiteral("Brak Owner w SetUpStyles");
        vyn::rtl::showMessage(tekst);
        m_log.Error(tekst);
        return -1;
    }
    TvynStyleRepository::init();
    return 1;
}
