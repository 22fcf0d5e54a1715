#pragma once

// A depth-first branch and bound over orders of n photos: each step places
// one photo, chosen from the options a provider lists for the order so far,
// and adds the option's cost; a complete order goes back to the provider,
// which keeps it (and lowers the bound) when it is the cheapest yet.
//
// Option needs an int `photo` and a double `cost`. Provider needs
//   const std::vector<Option> &Options(const std::vector<Option> &order);
//   void Complete(const std::vector<Option> &order, double cost, PanoBranchAndBound<Option> &search);

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

template <typename Option> class PanoBranchAndBound
{
public:
    using Order = std::vector<Option>;

    // expansions counts the placements of every search sharing it; a search
    // stops, keeping its best order, once it reaches maxExpansions. cancelled
    // is asked every reportEvery placements with the current percent.
    PanoBranchAndBound(int photos, std::int64_t &expansions, std::int64_t maxExpansions, std::int64_t reportEvery,
        std::function<bool(double)> cancelled)
        : m_photos(photos)
        , m_expansions(expansions)
        , m_maxExpansions(maxExpansions)
        , m_reportEvery(reportEvery)
        , m_cancelled(std::move(cancelled))
    {
    }

    // The best complete order's cost, shared by every search run on this object.
    double best = std::numeric_limits<double>::max();
    // After the first complete order, ties with the best are explored too.
    bool inclusive = false;
    // Reported every few thousand placements.
    double percent = 0.0;

    // Depth-first from root. At each step the first option of the last
    // placement that is not in the order yet and keeps the cost below the
    // best is taken; the later ones wait on a stack (the next in order on
    // top) with their depth, and are taken back, each against the best at
    // its depth, when a branch ends. False when cancelled; running out of
    // placements ends the search as if it were done.
    template <typename Provider> bool Run(Provider &provider, int root)
    {
        struct Pending
        {
            Option option;
            std::size_t depth;
        };
        Order order;
        order.reserve(std::size_t(m_photos));
        std::vector<double> total;
        total.reserve(std::size_t(m_photos));
        std::vector<char> used(std::size_t(m_photos), 0);
        std::vector<Pending> stack;
        auto place = [&](const Option &option) {
            used[std::size_t(option.photo)] = 1;
            total.push_back((total.empty() ? 0.0 : total.back()) + option.cost);
            order.push_back(option);
        };
        auto qualifies = [this](double cost) { return inclusive ? cost <= best : cost < best; };
        Option first {};
        first.photo = root;
        place(first);

        for (;;) {
            if (m_expansions >= m_maxExpansions)
                return true;
            bool placed = false;
            if (int(order.size()) == m_photos) {
                provider.Complete(order, total.back(), *this);
                inclusive = true;
            } else {
                const Order &options = provider.Options(order);
                std::size_t i = 0;
                while (i < options.size()
                    && (used[std::size_t(options[i].photo)] || !qualifies(total.back() + options[i].cost)))
                    ++i;
                if (i < options.size()) {
                    for (std::size_t j = options.size(); j-- > i + 1;)
                        if (!used[std::size_t(options[j].photo)])
                            stack.push_back(Pending { options[j], order.size() });
                    place(options[i]);
                    placed = true;
                }
            }
            while (!placed && !stack.empty()) {
                const Pending pending = stack.back();
                stack.pop_back();
                while (order.size() > pending.depth) {
                    used[std::size_t(order.back().photo)] = 0;
                    order.pop_back();
                    total.pop_back();
                }
                if (qualifies(total.back() + pending.option.cost)) {
                    place(pending.option);
                    placed = true;
                }
            }
            if (!placed)
                return true;
            if (++m_expansions % m_reportEvery == 0 && m_cancelled(percent))
                return false;
        }
    }

private:
    int m_photos = 0;
    std::int64_t &m_expansions;
    std::int64_t m_maxExpansions = 0;
    std::int64_t m_reportEvery = 1;
    std::function<bool(double)> m_cancelled;
};
