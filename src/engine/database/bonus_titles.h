#pragma once
// The reference ranking lists of game titles that the bonus holder keeps
// and the database conversion reads to mark bonus games. Each list is the
// lines of one memo, tab-separated; in the rank columns every rank but the
// first of a group is preceded by a no-break space.

#include <string>
#include <vector>

struct TBonusLists {
    std::vector<std::string> Top25Memo;         // rank, title, score
    std::vector<std::string> Top10All_memo;     // title
    std::vector<std::string> GenreBest_memo;    // title
    std::vector<std::string> Yearbest_memo;     // rank within its year, title
    std::vector<std::string> Platformbest_memo; // rank within its platform, title, score
};

// The lists the game ships with (titles of its own data set).
const TBonusLists& StoredBonusLists();

// The memo's text as the conversion searches it: its lines joined by CR LF.
std::string MemoText(const std::vector<std::string>& lines);
