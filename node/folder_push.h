#pragma once
#include <optional>
#include <utility>

// Pushes the folder's chain to every known node: through the node running
// here (which sends each node what it lacks), or, with none, with a pusher of
// the tool's own over the chain file. (reached, tried) in `liczby`, left
// empty when the node's round had not ended in time; false after an error
// already reported.
bool rozglosLancuchFolderu(int wlasnyPort, std::optional<std::pair<int, int>>& liczby);

// The same, then "Rozgloszono: s/n"; false after an error.
bool rozglosIWypisz(int wlasnyPort);
