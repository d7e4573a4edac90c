// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynMap<T>: the string-keyed map of the whole system, with a remembered current position.
//
// Every look-up by key (Exs, Val(key), Val(key, d), iVal, Ins, Ovr) leaves Pos on the entry found
// or past the end, so that a test and the read after it cost one search:
//     if (m.Exs(key)) use(m.Val());
// Walking: for (m.Pos = m.begin(); m.Pos != m.end(); ++m.Pos) use(m.Key(), m.Val());
// (or a range-for over the map). Keys are ordered and compared exactly (UTF-16 code units, case-sensitive).
// Pointer values are never deleted by the map. Not thread-safe, not even for reading: look-ups write Pos.

#include "Convert.h"

#include <QString>
#include <concepts>
#include <map>

template <class T>
class TvynMap
{
public:
    using Wpisy = std::map<QString, T>;
    using iterator = typename Wpisy::iterator;
    using const_iterator = typename Wpisy::const_iterator;

private:
    Wpisy m_wpisy;

public:
    // Current position: unset after construction and copying, otherwise on an entry or past the end.
    iterator Pos{};
    // Returned by Val(key) for a missing key.
    T Def{};

    TvynMap() = default;
    TvynMap(const QString &key, const T &value) { Ins(key, value); }

    TvynMap(const TvynMap &other) : m_wpisy(other.m_wpisy), Def(other.Def) {}
    TvynMap(TvynMap &&other) noexcept : m_wpisy(std::move(other.m_wpisy)), Def(std::move(other.Def))
    {
        other.Pos = iterator();
    }
    TvynMap &operator=(const TvynMap &other)
    {
        if (this != &other) {
            m_wpisy = other.m_wpisy;
            Def = other.Def;
            Pos = iterator();
        }
        return *this;
    }
    TvynMap &operator=(TvynMap &&other) noexcept
    {
        if (this != &other) {
            m_wpisy = std::move(other.m_wpisy);
            Def = std::move(other.Def);
            Pos = iterator();
            other.Pos = iterator();
        }
        return *this;
    }
    ~TvynMap() = default;

    // Adds the entry only when the key is absent; Pos on the existing or the new entry.
    bool Ins(const QString &key, const T &value)
    {
        const auto [it, added] = m_wpisy.try_emplace(key, value);
        Pos = it;
        return added;
    }

    // Sets the value, adding the entry when needed; Pos unchanged.
    void InsOvr(const QString &key, const T &value) { m_wpisy.insert_or_assign(key, value); }

    // Replaces the value of an existing entry only; Pos on the entry or past the end.
    bool Ovr(const QString &key, const T &value)
    {
        if (!Exs(key))
            return false;
        Pos->second = value;
        return true;
    }

    bool Exs(const QString &key)
    {
        Pos = m_wpisy.find(key);
        return Pos != m_wpisy.end();
    }

    T Val(const QString &key) { return Exs(key) ? Pos->second : Def; }
    T Val(const QString &key, const T &d) { return Exs(key) ? Pos->second : d; }
    // The value and key at Pos; Pos must be on an entry.
    T Val() const { return Pos->second; }
    QString Key() const { return Pos->first; }

    // The value read as an integer (Def for a missing key), d when it is not a valid integer.
    int iVal(const QString &key, int d) requires std::same_as<T, QVariant> || std::same_as<T, QString>
    {
        if constexpr (std::same_as<T, QVariant>)
            return vyn::rtl::StrToIntDef(vyn::rtl::VarToStr(Val(key)), d);
        else
            return vyn::rtl::StrToIntDef(Val(key), d);
    }

    // Removing the entry under Pos, or clearing, leaves Pos unusable until the next look-up or walk.
    void Del(const QString &key) { m_wpisy.erase(key); }
    void Clr() { m_wpisy.clear(); }
    unsigned Size() const { return unsigned(m_wpisy.size()); }

    iterator begin() { return m_wpisy.begin(); }
    iterator end() { return m_wpisy.end(); }
    const_iterator begin() const { return m_wpisy.begin(); }
    const_iterator end() const { return m_wpisy.end(); }
};
