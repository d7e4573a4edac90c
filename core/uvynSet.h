// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynSet<T>: the ordered string set of the system (attribute sets, the set of a parameter map),
// with a remembered current position like TvynMap. Texts are compared exactly, as map keys are.

#include <QString>
#include <set>

template <class T = QString>
class TvynSet
{
public:
    using Elementy = std::set<T>;
    using iterator = typename Elementy::const_iterator;

private:
    Elementy m_elementy;

public:
    // Current position: unset after construction and copying.
    iterator Pos{};

    TvynSet() = default;
    explicit TvynSet(const T &text) { Ins(text); }
    TvynSet(const TvynSet &other) : m_elementy(other.m_elementy) {}
    TvynSet(TvynSet &&other) noexcept : m_elementy(std::move(other.m_elementy)) { other.Pos = iterator(); }
    TvynSet &operator=(const TvynSet &other)
    {
        if (this != &other) {
            m_elementy = other.m_elementy;
            Pos = iterator();
        }
        return *this;
    }
    TvynSet &operator=(TvynSet &&other) noexcept
    {
        if (this != &other) {
            m_elementy = std::move(other.m_elementy);
            Pos = iterator();
            other.Pos = iterator();
        }
        return *this;
    }
    ~TvynSet() = default;

    // Adds the text when absent. Pos: on the member when it was already there, past the end when added.
    bool Ins(const T &text)
    {
        const auto [it, added] = m_elementy.insert(text);
        Pos = added ? m_elementy.end() : it;
        return added;
    }

    bool Exs(const T &text)
    {
        Pos = m_elementy.find(text);
        return Pos != m_elementy.end();
    }

    unsigned Size() const { return unsigned(m_elementy.size()); }
    iterator begin() const { return m_elementy.begin(); }
    iterator end() const { return m_elementy.end(); }
};
