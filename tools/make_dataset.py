#!/usr/bin/env python3
"""Writes the game's data set: the text files that the build packs into data.zip.

Every game title, developer, person and chip is invented here; only the
platform names are the names the game's rules recognise. The output depends
on nothing but the fixed seed below, so running the script again reproduces
the committed files byte for byte.

Files (Windows-1252, CRLF line ends):
  vx2_test.txt         raw games list, tab-separated, no header:
                       title, release year, developers (","), genres (","),
                       platforms (",")
  platform_release.csv platform;kind;first release year;last game year
  vx2_cpus.csv         header line, then chip;year;clock;bits;speed;price;type
  vx2_test_people.txt  first name,last name;rank (1..20)
  reference_titles.txt the bonus holder's five ranking lists, each line as
                       its memo keeps it (tab-separated; not packed)

Usage: make_dataset.py [--out FOLDER]   (default: the data/ folder)
"""

import argparse
import os
import sys

SEED = 0x5EED_2026_0006

# Names of the nine genres, exactly as the game's genre table spells them.
GENRES = ["Action", "Adventure", "Educational", "Racing / Driving",
          "Role-Playing (RPG)", "Simulation", "Sports", "Strategy",
          "Puzzle/solving"]
ACTION, ADVENTURE, EDUCATIONAL, RACING, RPG, SIMULATION, SPORTS, STRATEGY, PUZZLE = GENRES

FIRST_GAME_YEAR = 1977
LAST_GAME_YEAR = 2011

# Platform name, kind, first release year, last year with new games, weight.
# Where the rules carry a fixed first year for a name, the same year is used.
PLATFORMS = [
    ("Atari 2600", "Console", 1977, 1990, 9),
    ("Apple II", "Computer", 1977, 1993, 8),
    ("TRS-80", "Computer", 1977, 1988, 5),
    ("Intellivision", "Console", 1979, 1989, 5),
    ("TI-99/4A", "Computer", 1979, 1986, 3),
    ("VIC-20", "Computer", 1980, 1987, 4),
    ("TRS-80 CoCo", "Computer", 1980, 1991, 3),
    ("PC Booter", "Computer", 1981, 1990, 3),
    ("Atari 5200", "Console", 1982, 1987, 3),
    ("ColecoVision", "Console", 1982, 1988, 4),
    ("Vectrex", "Console", 1982, 1986, 2),
    ("Commodore 64", "Computer", 1983, 1996, 10),
    ("ZX Spectrum", "Computer", 1983, 1995, 8),
    ("Amstrad CPC", "Computer", 1983, 1994, 6),
    ("MSX", "Computer", 1983, 1995, 5),
    ("DOS", "Computer", 1985, 2001, 12),
    ("NES", "Console", 1985, 1996, 10),
    ("Atari 7800", "Console", 1985, 1991, 3),
    ("Commodore 128", "Computer", 1985, 1991, 2),
    ("Sega Master System", "Console", 1986, 1996, 5),
    ("Atari ST", "Computer", 1987, 1996, 6),
    ("Amiga", "Computer", 1987, 1998, 8),
    ("Windows 3.x", "Computer", 1988, 1998, 5),
    ("Lynx", "Handheld", 1988, 1996, 3),
    ("Genesis", "Console", 1989, 1999, 9),
    ("TurboGrafx-16", "Console", 1989, 1996, 4),
    ("Game Boy", "Handheld", 1989, 2001, 8),
    ("TurboGrafx CD", "Console", 1990, 1996, 3),
    ("Game Gear", "Handheld", 1990, 1998, 4),
    ("Neo Geo", "Console", 1990, 2004, 3),
    ("SNES", "Console", 1991, 2000, 10),
    ("Amiga CD32", "Console", 1991, 1997, 2),
    ("Sega CD", "Console", 1992, 1997, 3),
    ("Sega 32X", "Console", 1992, 1996, 2),
    ("3DO", "Console", 1993, 1998, 3),
    ("Jaguar", "Console", 1993, 1999, 2),
    ("Saturn", "Console", 1994, 2000, 5),
    ("PlayStation", "Console", 1994, 2005, 12),
    ("Neo Geo CD", "Console", 1994, 1999, 2),
    ("Virtual Boy", "Handheld", 1995, 1997, 2),
    ("Windows", "Computer", 1996, 2011, 16),
    ("Nintendo 64", "Console", 1996, 2002, 7),
    ("Game.Com", "Handheld", 1997, 2000, 2),
    ("Linux", "Computer", 1998, 2011, 4),
    ("Game Boy Color", "Handheld", 1998, 2003, 6),
    ("Neo Geo Pocket", "Handheld", 1998, 2000, 2),
    ("Dreamcast", "Console", 1999, 2005, 5),
    ("WonderSwan", "Handheld", 1999, 2003, 2),
    ("Neo Geo Pocket Color", "Handheld", 1999, 2002, 2),
    ("PlayStation 2", "Console", 2000, 2011, 14),
    ("WonderSwan Color", "Handheld", 2000, 2004, 2),
    ("Game Boy Advance", "Handheld", 2001, 2008, 8),
    ("GameCube", "Console", 2001, 2007, 7),
    ("Xbox", "Console", 2001, 2008, 8),
    ("N-Gage", "Handheld", 2003, 2007, 2),
    ("J2ME", "Computer", 2003, 2011, 3),
    ("Nintendo DS", "Handheld", 2004, 2011, 10),
    ("PSP", "Handheld", 2005, 2011, 7),
    ("Xbox 360", "Console", 2006, 2011, 10),
    ("Playstation 3", "Console", 2007, 2011, 9),
]

# New games wanted per year (the raw list's size); rival developers make
# most of them, small developers the rest.
def year_target(year):
    ramp = {1977: 40, 1978: 55, 1979: 70, 1980: 85, 1981: 100, 1982: 115,
            1983: 125, 1984: 135}
    if year in ramp:
        return ramp[year]
    if year <= 2002:
        return 140 + (year - 1984) * 4
    return 212 - (year - 2002) * 3


class Rng:
    """A 64-bit xorshift* generator: the same numbers on every Python."""

    MASK = (1 << 64) - 1

    def __init__(self, seed):
        self.state = (seed ^ 0x9E3779B97F4A7C15) & self.MASK or 1

    def next64(self):
        x = self.state
        x ^= (x >> 12)
        x ^= (x << 25) & self.MASK
        x ^= (x >> 27)
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & self.MASK

    def below(self, n):
        return 0 if n <= 0 else (self.next64() >> 11) % n

    def between(self, low, high):
        return low + self.below(high - low + 1)

    def chance(self, percent):
        return self.below(1000) < percent * 10

    def pick(self, items):
        return items[self.below(len(items))]

    def weighted(self, items, weights):
        total = sum(weights)
        point = self.below(total)
        for item, weight in zip(items, weights):
            if point < weight:
                return item
            point -= weight
        return items[-1]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


# ---------------------------------------------------------------- names

ONSETS = ["b", "c", "d", "f", "g", "h", "k", "l", "m", "n", "p", "r", "s",
          "t", "v", "w", "z", "br", "cr", "dr", "gr", "kr", "st", "tr", "th",
          "sh", "fl", "gl"]
SIMPLE_ONSETS = ["b", "d", "g", "k", "l", "m", "n", "r", "s", "t", "v", "z"]
VOWELS = ["a", "e", "i", "o", "u", "a", "e", "o"]
JOINS = ["", "", "", "l", "n", "r", "s", "m"]
TAILS = ["", "", "n", "r", "s", "l", "th", "x", "nd", "rk", "m", "ra", "ria",
         "ron", "del", "lis", "tor", "ran", "var", "den", "wick", "mar"]


def invented_word(rng, syllables=None):
    """A pronounceable made-up word such as "Velanor" or "Kestarix"."""
    count = syllables or rng.weighted([1, 2, 3], [3, 6, 2])
    word = rng.pick(ONSETS) + rng.pick(VOWELS)
    for _ in range(count - 1):
        word += rng.pick(JOINS) + rng.pick(SIMPLE_ONSETS) + rng.pick(VOWELS)
    return (word + rng.pick(TAILS)).capitalize()


# Made-up words that happen to be well-known names are never used.
TAKEN_WORDS = {
    "zork", "sega", "konami", "atari", "doom", "myst", "halo", "sonic",
    "mario", "zelda", "ultima", "pong", "quake", "thief", "diablo", "fable",
    "rayman", "limbo", "braid", "portal", "turok", "spyro", "kirby",
    "contra", "tron", "loom", "dune", "elite", "rogue", "kong", "tekken",
    "galaga", "joust", "zaxxon", "gex", "rez", "ico", "rare", "sierra",
    "origin", "ocean", "tomb", "lara", "nemesis", "gradius", "tetris",
    "lemmings", "populous", "mortal", "sims", "civ", "taito", "namco",
    "irem", "koei", "enix", "hudson", "epyx", "capcom", "midway", "bally",
    "coleco", "mattel", "nintendo", "sony", "xbox", "dota", "wii", "golem",
    "robo", "metroid", "castle", "seta", "toaplan", "tecmo", "sunsoft",
}


class UniqueWords:
    """Invented proper nouns, each handed out once and of sensible length."""

    def __init__(self, rng, low=4, high=10):
        self.rng, self.low, self.high, self.used = rng, low, high, set()

    def take(self):
        while True:
            word = invented_word(self.rng)
            if (self.low <= len(word) <= self.high and word not in self.used
                    and word.lower() not in TAKEN_WORDS):
                self.used.add(word)
                return word


COMPANY_SUFFIXES = ["Software", "Interactive", "Games", "Studios",
                    "Entertainment", "Soft", "Productions", "Digital",
                    "Works", "Labs", "Creations", "Multimedia", "Arts",
                    "Development", "Systems", "Simulations", "Design"]
COMPANY_STEMS = ["Blue", "Iron", "Silver", "Amber", "North", "Crimson",
                 "Hollow", "Copper", "Granite", "Velvet", "Quiet", "Lantern",
                 "Harbor", "Meadow", "Thistle", "Falcon", "Cobalt", "Willow"]


def company_name(rng, words):
    style = rng.below(10)
    root = words.take()
    if style < 5:
        name = root + " " + rng.pick(COMPANY_SUFFIXES)
    elif style < 7:
        name = rng.pick(COMPANY_STEMS) + " " + root + " " + rng.pick(COMPANY_SUFFIXES)
    elif style < 9:
        name = root + rng.pick(["soft", "tronic", "ware", "byte", "play"])
    else:
        name = root + " & " + words.take()
    return name


FIRST_NAMES = [
    "Anna", "Ben", "Carla", "David", "Elena", "Frank", "Greta", "Henrik",
    "Ida", "Jonas", "Karin", "Lars", "Maria", "Niklas", "Olga", "Peter",
    "Rita", "Stefan", "Tanja", "Ulrich", "Vera", "Walter", "Yvonne", "Adam",
    "Bianca", "Chris", "Diana", "Emil", "Fiona", "George", "Hanna", "Ivan",
    "Julia", "Kevin", "Laura", "Martin", "Nina", "Oscar", "Paula", "Quentin",
    "Ruth", "Simon", "Tessa", "Victor", "Wendy", "Xavier", "Yusuf", "Zoe",
    "Aiko", "Kenji", "Mei", "Hiro", "Yuki", "Takumi", "Sora", "Ren",
    "Lucas", "Sofia", "Mateo", "Camila", "Diego", "Valentina", "Pablo",
    "Lucia", "Marco", "Giulia", "Luca", "Chiara", "Pierre", "Claire",
    "Antoine", "Margot", "Sean", "Aoife", "Liam", "Niamh", "Erik", "Astrid",
    "Sven", "Ingrid", "Mikko", "Aino", "Tomasz", "Agnieszka", "Pavel",
    "Katya", "Dmitri", "Irina", "Raj", "Priya", "Arjun", "Ananya", "Omar",
    "Layla", "Samuel", "Grace", "Daniel", "Emma", "Michael", "Sarah",
    "Thomas", "Rachel", "James", "Helen", "Robert", "Linda", "Joseph",
    "Karen", "Brian", "Susan", "Kyle", "Megan", "Scott", "Heather", "Neil",
    "Alison", "Gareth", "Rhian", "Hamish", "Morag", "Felix", "Mia",
    "Jakob", "Lena", "Noah", "Ella", "Oliver", "Amy", "Jack", "Ruby",
    "José", "Zoë", "Björn", "Sören", "Jürgen", "Renée", "François",
    "Inès", "Åsa", "Ñico", "Joël", "Mårten", "Göran", "Hélène", "Ramón",
]
SURNAME_ENDINGS = ["son", "sen", "mann", "er", "ley", "ton", "ford", "berg",
                   "ski", "ova", "ez", "ini", "elli", "ard", "ier", "wood",
                   "dale", "holt", "stein", "ovic", "ama", "oto", "ura", "",
                   "", "", "", "ell", "ick", "ing"]


def surname(rng):
    base = rng.pick(ONSETS) + rng.pick(VOWELS)
    if rng.chance(35):
        base += rng.pick(SIMPLE_ONSETS) + rng.pick(VOWELS)
    base += rng.pick(["", "l", "n", "r", "s", "m", "d", "t", "ck", "th"])
    name = (base + rng.pick(SURNAME_ENDINGS)).capitalize()
    if rng.chance(3):
        name = rng.pick(["O'", "Mc", "van ", "de ", "di "]) + name
    return name


# ---------------------------------------------------------------- titles

# Per genre: title templates ({P} an invented name, {N} a noun, {A} a
# qualifier) and the word lists they draw from.
TITLE_WORDS = {
    ACTION: (["{P} {N}", "{N} {A}: {P}", "Operation {P}", "{P} {A}",
              "{P} {N} {A}", "{N} of {P}"],
             ["Strike", "Assault", "Blaster", "Vanguard", "Onslaught",
              "Raider", "Blade", "Fury", "Gauntlet", "Storm", "Rampage",
              "Sentinel", "Havoc", "Ambush", "Inferno", "Barrage"],
             ["Zero", "Force", "Patrol", "Squadron", "Run", "Protocol",
              "Breaker", "Hunter", "Core", "Ridge", "Outpost", "Sector"]),
    ADVENTURE: (["The {A} {N} of {P}", "The {N} of {P}", "{P}: The {A} {N}",
                 "{P} {N}", "Return to {P}", "Beyond {P}", "{A} {P}"],
                ["Secret", "Quest", "Mystery", "Journey", "Voyage", "Riddle",
                 "Shadows", "Lantern", "Passage", "Curse", "Island", "Door",
                 "Manor", "Tomb", "Expedition"],
                ["Lost", "Hidden", "Silent", "Forgotten", "Sunken",
                 "Whispering", "Crooked", "Drowned", "Painted"]),
    EDUCATIONAL: (["{P}'s {N} {A}", "{N} {A} with {P}", "{P} {N} {A}",
                   "Junior {N}: {P}"],
                  ["Math", "Word", "Typing", "Spelling", "Number", "Reading",
                   "Science", "Geography", "Music", "Counting", "Logic"],
                  ["Lab", "Explorer", "Safari", "Workshop", "Adventure",
                   "Academy", "Trail", "Club", "Builder", "Garden"]),
    RACING: (["{P} {N}", "{A} {N} {P}", "{P} {A}", "{P} {A} {N}",
              "{N}: {P}"],
             ["Rally", "Racer", "Grand Prix", "Speedway", "Circuit", "Drift",
              "Road Race", "Dash", "Sprint", "Motocross", "Kart",
              "Championship"],
             ["Extreme", "Thunder", "Apex", "Redline", "Overdrive", "Turbo",
              "Nitro", "Full Throttle", "Slipstream"]),
    RPG: (["{N} of {P}", "The {A} {N} of {P}", "{P}: {A} {N}", "{P} {N}",
           "{A} {N} of {P}"],
          ["Chronicles", "Saga", "Legend", "Tales", "Quest", "Crown", "Oath",
           "Prophecy", "Realm", "Heirs", "Sword", "Dragons", "Runes", "Keep",
           "Shards"],
          ["Ancient", "Shattered", "Eternal", "Fallen", "Hollow", "Sacred",
           "Sundered", "Ashen", "Frozen"]),
    SIMULATION: (["{P} {N} {A}", "{N} {A}: {P}", "{P} {A}", "{N} {A} {P}"],
                 ["Flight", "Rail", "Harbor", "City", "Farm", "Hospital",
                  "Airport", "Submarine", "Tank", "Zoo", "Tower", "Ferry",
                  "Space Station", "Fleet"],
                 ["Manager", "Builder", "Commander", "Pilot", "Operator",
                  "Planner", "Captain", "Mogul", "Director", "Keeper"]),
    SPORTS: (["{P} {A} {N}", "{A} {N}: {P}", "{P} {N}", "{N} {P}"],
             ["Soccer", "Football", "Tennis", "Golf", "Hockey", "Baseball",
              "Basketball", "Boxing", "Skiing", "Volleyball", "Cycling",
              "Bowling", "Snooker", "Athletics"],
             ["Pro", "Super", "Champion", "Total", "Ultimate", "World Class",
              "Allstar", "Premier", "International"]),
    STRATEGY: (["{P} {N}", "{N} of {P}", "{A} {N}: {P}", "{P}: {A} {N}",
                "{A} {P}"],
               ["Command", "Conquest", "Empire", "Dominion", "Siege",
                "Frontier", "Warlords", "Colonies", "Tactics", "Campaign",
                "Throne", "Legions", "Dynasty", "Armada"],
               ["Grand", "Iron", "Imperial", "Northern", "Total", "Final",
                "Red", "Eastern", "Lost"]),
    PUZZLE: (["{P} {N}", "{A} {N} of {P}", "{P}'s {A} {N}", "{A} {P}",
              "{P} {A}"],
             ["Blocks", "Tiles", "Gems", "Bubbles", "Cubes", "Marbles",
              "Pipes", "Puzzle", "Mosaic", "Maze", "Stones", "Crystals",
              "Dominoes"],
             ["Brain", "Mind", "Clever", "Tricky", "Magic", "Color", "Crazy",
              "Twisted", "Tiny"]),
}
# Sports titles that the rules tag with the olympics or world-cup licence.
OLYMPIC_TITLES = ["Summer Sports", "Summer Contest", "Decathlon Cup",
                  "Olympiad Stars"]
FOOTBALL_TITLES = ["Soccer", "Football", "Soccer League", "Football Cup"]


class TitleMaker:
    def __init__(self, rng):
        self.rng = rng
        self.used = set()
        self.places = UniqueWords(rng, 4, 9)

    def _free(self, title):
        return len(title) <= 30 and title.lower() not in self.used

    def keep(self, title):
        self.used.add(title.lower())
        return title

    def fresh(self, genre):
        """A new title of the genre; each one carries an invented word."""
        templates, nouns, qualifiers = TITLE_WORDS[genre]
        rng = self.rng
        while True:
            title = (rng.pick(templates).replace("{P}", self.places.take())
                     .replace("{N}", rng.pick(nouns))
                     .replace("{A}", rng.pick(qualifiers)))
            if rng.chance(1):
                title = title.replace("e", "\u00e9", 1)
            if self._free(title):
                return self.keep(title)

    def sequel(self, base, number):
        if number <= 4 and self.rng.chance(50):
            mark = [" II", " III", " IV"][number - 2]
        else:
            mark = " " + str(number)
        title = base + mark
        if self._free(title):
            return self.keep(title)
        return None

    def sports_yearly(self, brand, sport, year):
        suffix = " %02d" % (year % 100) if year < 2000 else " %d" % year
        title = brand + " " + sport + suffix
        if self._free(title):
            return self.keep(title)
        return None

    def licence_title(self, brand, olympic):
        name = self.rng.pick(OLYMPIC_TITLES if olympic else FOOTBALL_TITLES)
        title = brand + " " + name
        if self._free(title):
            return self.keep(title)
        return None


# ---------------------------------------------------------------- world

class Developer:
    def __init__(self, name, first, last, games, genres, kinds):
        self.name, self.first, self.last = name, first, last
        self.games = games            # how many games it should make
        self.genres = genres          # (genre, weight) pairs
        self.kinds = kinds            # platform kind -> weight
        self.franchises = []          # [base title, genre, next number]
        self.brand = None


def platform_weight(platform, year, kinds):
    name, kind, first, last, weight = platform
    if not first <= year <= last:
        return 0
    life = 1.0
    if year - first < 1:
        life = 0.5
    elif last - year < 2:
        life = 0.5
    return max(1, int(weight * life * kinds.get(kind, 1) * 10))


def choose_platforms(rng, year, kinds):
    active = [p for p in PLATFORMS if platform_weight(p, year, kinds) > 0]
    weights = [platform_weight(p, year, kinds) for p in active]
    count = rng.weighted([1, 2, 3, 4], [66, 22, 9, 3])
    chosen = []
    while len(chosen) < min(count, len(active)):
        platform = rng.weighted(active, weights)
        if platform[0] not in chosen:
            chosen.append(platform[0])
    return chosen


# How common each genre is over the whole list; each developer then
# favours three genres of its own.
GENRE_SHARE = {ACTION: 10, ADVENTURE: 6, EDUCATIONAL: 2, RACING: 5, RPG: 5,
               SIMULATION: 4, SPORTS: 6, STRATEGY: 5, PUZZLE: 3}


def genre_weights(rng):
    favourites = list(GENRES)
    rng.shuffle(favourites)
    boost = dict(zip(favourites[:3], [5, 3, 2]))
    return [(g, GENRE_SHARE[g] * boost.get(g, 1)) for g in GENRES]


def kind_weights(rng):
    focus = rng.weighted(["Computer", "Console", "Handheld", None],
                         [4, 4, 1, 3])
    kinds = {"Computer": 1.0, "Console": 1.0, "Handheld": 1.0}
    if focus:
        kinds[focus] = 3.0
    return kinds


def spread_years(rng, first, last, count):
    """count game years within first..last, busier years getting more,
    with the first and the last year always used."""
    years = list(range(first, last + 1))
    weights = [year_target(y) for y in years]
    chosen = [first, last] if last > first else [first]
    while len(chosen) < count:
        chosen.append(rng.weighted(years, weights))
    return sorted(chosen)


def make_developers(rng, words):
    rivals = []
    founding = ([rng.between(1977, 1980) for _ in range(10)] +
                [rng.between(1981, 1989) for _ in range(12)] +
                [rng.between(1990, 1997) for _ in range(10)] +
                [rng.between(1998, 2003) for _ in range(5)])
    for first in founding:
        last = min(LAST_GAME_YEAR, first + 8 + rng.below(26))
        if rng.chance(25):
            last = min(LAST_GAME_YEAR, first + 8 + rng.below(8))
        games = 80 + rng.below(51)
        rivals.append(Developer(company_name(rng, words), first, last, games,
                                genre_weights(rng), kind_weights(rng)))
    # Developers at the edge of the rival threshold (more than 75 games over
    # more than five years): one exactly on each side of both limits.
    edges = [
        Developer(company_name(rng, words), 1986, 1991, 76,
                  genre_weights(rng), kind_weights(rng)),   # 5 years: small
        Developer(company_name(rng, words), 1994, 2000, 76,
                  genre_weights(rng), kind_weights(rng)),   # 6 years: rival
        Developer(company_name(rng, words), 1983, 1995, 75,
                  genre_weights(rng), kind_weights(rng)),   # 75 games: small
    ]
    smalls = []
    for _ in range(320):
        first = rng.between(FIRST_GAME_YEAR, LAST_GAME_YEAR)
        last = min(LAST_GAME_YEAR, first + rng.weighted(
            [0, 1, 2, 4, 7, 11], [3, 4, 4, 4, 3, 2]))
        smalls.append(Developer(company_name(rng, words), first, last, 0,
                                genre_weights(rng), kind_weights(rng)))
    return rivals, edges, smalls


def pick_genre(rng, developer):
    return rng.weighted([g for g, _ in developer.genres],
                        [w for _, w in developer.genres])


def make_title(rng, titles, developer, genre, year, sequels=True):
    """A title for a new game, sometimes a sequel or a yearly sports name."""
    if genre == SPORTS:
        if developer.brand is None:
            developer.brand = titles.places.take()
        olympic = year % 4 == 0 or year % 4 == 3
        if rng.chance(12):
            title = titles.licence_title(developer.brand,
                                         olympic and rng.chance(60))
            if title:
                return title
        if rng.chance(35):
            sport = rng.pick(TITLE_WORDS[SPORTS][1])
            title = titles.sports_yearly(developer.brand, sport, year)
            if title:
                return title
    series = [f for f in developer.franchises if f[1] == genre]
    if series and sequels and rng.chance(30):
        franchise = rng.pick(series)
        title = titles.sequel(franchise[0], franchise[2])
        if title:
            franchise[2] += 1
            return title
    title = titles.fresh(genre)
    if len(title) <= 25 and rng.chance(25):
        developer.franchises.append([title, genre, 2])
    return title


def genre_cell(rng, genre):
    if rng.chance(10):
        other = rng.pick([g for g in GENRES if g != genre])
        return genre + "," + other
    return genre


def make_game(rng, titles, developer, year, codevelopers, platforms=None):
    genre = pick_genre(rng, developer)
    # Games added out of year order (platforms or not) make no sequels, so
    # a sequel never comes out before the game it follows.
    title = make_title(rng, titles, developer, genre, year, platforms is None)
    names = platforms or choose_platforms(rng, year, developer.kinds)
    platform_cell = ",".join(names)
    if rng.chance(2):
        platform_cell += ","            # raw lists carry stray commas
    developer_cell = developer.name
    if rng.chance(7):
        partner = rng.pick(codevelopers)
        if partner.name != developer.name:
            developer_cell += "," + partner.name
    return [title, str(year), developer_cell, genre_cell(rng, genre),
            platform_cell]


def make_games(rng, titles, rivals, edges, smalls):
    games = []
    everyone = rivals + edges + smalls
    per_year = {y: 0 for y in range(FIRST_GAME_YEAR, LAST_GAME_YEAR + 1)}
    for developer in rivals + edges:
        for year in spread_years(rng, developer.first, developer.last,
                                 developer.games):
            games.append(make_game(rng, titles, developer, year, everyone))
            per_year[year] += 1
    for year, made in per_year.items():
        wanted = max(year_target(year) - made, year_target(year) // 5)
        active = [d for d in smalls if d.first <= year <= d.last]
        for _ in range(wanted):
            developer = rng.pick(active)
            developer.games += 1
            games.append(make_game(rng, titles, developer, year, everyone))
    # Every platform gets at least 55 to 84 games, on small developers' titles.
    counts = platform_counts(games)
    for name, kind, first, last, _ in PLATFORMS:
        least = 55 + rng.below(30)
        while counts.get(name, 0) < least:
            year = rng.between(first, min(last, first + 6))
            active = [d for d in smalls if d.first <= year <= d.last]
            developer = rng.pick(active)
            developer.games += 1
            games.append(make_game(rng, titles, developer, year, everyone,
                                   [name]))
            counts[name] = counts.get(name, 0) + 1
    games.sort(key=lambda g: (g[0].lower(), g[1]))
    return games


def platform_counts(games):
    counts = {}
    for game in games:
        for name in game[4].split(","):
            if name:
                counts[name] = counts.get(name, 0) + 1
    return counts


# ---------------------------------------------------------------- chips

def chip_rows(rng):
    maker_words = UniqueWords(rng, 4, 8)
    makers = [maker_words.take() for _ in range(14)]
    lines = {"CPU": ["X", "RX", "Pro ", "Core ", "Q"],
             "GPU": ["Vision ", "Pix ", "Render ", "GX", "Raster "],
             "All": ["Combo ", "One ", "Unity "],
             "SPU": ["Sonic ", "Tone ", "Wave ", "Audio "]}
    # type code, label, speed in 1977, yearly growth to 2005 and after it,
    # new chips a year, bit widths by year
    plans = [(1, "CPU", 10, 1.16, 1.07, 2.4, [(1977, "8"), (1986, "16"), (1993, "32"),
                                        (2004, "64"), (2022, "128")]),
             (2, "GPU", 5, 1.18, 1.08, 1.8, [(1977, "8"), (1987, "16"), (1995, "32"),
                                       (2003, "64"), (2016, "128")]),
             (3, "All", 8, 1.15, 1.06, 0.45, [(1977, "8"), (1988, "16"), (1996, "32"),
                                        (2006, "64")]),
             (4, "SPU", 5, 1.12, 1.05, 1.2, [(1977, "8"), (1990, "16"), (2001, "32"),
                                       (2014, "64")])]
    rows = []
    used = set()
    for code, label, speed0, growth, late_growth, per_year, bit_steps in plans:
        owners = makers[:]
        rng.shuffle(owners)
        owners = owners[:6]
        carry = 0.0
        for year in range(1977, 2031):
            if code == 3 and year < 1983:
                continue
            carry += per_year
            count = int(carry)
            carry -= count
            if year == 1977 and count == 0:
                count = 1
            for _ in range(count):
                # Speeds grow fast up to 2005 and more slowly after.
                frontier = (speed0 * growth ** (min(year, 2005) - 1977)
                            * late_growth ** max(0, year - 2005))
                speed = max(2, int(frontier * rng.between(55, 112) / 100))
                bits = [b for y, b in bit_steps if y <= year][-1]
                price = 40 + rng.below(90) + int(min(speed / frontier, 1.1) * 60)
                clock = max(1, int(speed * rng.between(20, 60) / 100))
                while True:
                    name = "%s %s%d" % (rng.pick(owners), rng.pick(lines[label]),
                                        rng.between(1, 99) * 10)
                    if name not in used and len(name) <= 25:
                        used.add(name)
                        break
                rows.append((year, code, name, clock, bits, speed, price))
    rows.sort(key=lambda r: (r[0], r[1], r[5], r[2]))
    return [[name, str(year), str(clock), bits, str(speed), str(price), str(code)]
            for year, code, name, clock, bits, speed, price in rows]


# ---------------------------------------------------------------- people

RANK_WEIGHTS = [30, 40, 55, 70, 80, 85, 80, 70, 60, 50,
                42, 34, 27, 21, 16, 12, 9, 6, 4, 3]
PEOPLE = 2400


def people_rows(rng):
    rows, used = [], set()
    while len(rows) < PEOPLE:
        name = rng.pick(FIRST_NAMES) + "," + surname(rng)
        if len(name) > 40 or name in used:
            continue
        used.add(name)
        rank = rng.weighted(list(range(1, 21)), RANK_WEIGHTS)
        rows.append([name, str(rank)])
    # Every rank is there at least a few times.
    for rank in range(1, 21):
        for k in range(5):
            rows[rank * 97 + k * 13][1] = str(rank)
    return rows


# ---------------------------------------------------------------- bonus lists

# Lines of the five lists, as the bonus holder's memos keep them.
LIST_SIZES = {"Top25": 25, "Top10All": 63, "GenreBest": 80, "YearBest": 252,
              "PlatformBest": 441}
NO_BREAK_SPACE = "\u00a0"


def spread(total, groups):
    """Lines per group: an even share, the rest one more for the last groups."""
    base, rest = divmod(total, len(groups))
    return {g: base + (1 if i >= len(groups) - rest else 0)
            for i, g in enumerate(groups)}


def ranked_lines(groups, counts, best, with_score, score):
    """Ranked memo lines: the rank restarts at 1 for each group, and every
    rank but the first of a group follows a no-break space."""
    lines = []
    for group in groups:
        for rank, title in enumerate(best[group][:counts[group]], 1):
            prefix = "" if rank == 1 else NO_BREAK_SPACE
            line = "%s%d\t%s\t" % (prefix, rank, title)
            if with_score:
                line += score(title) + "\t"
            lines.append(line)
    return lines


def reference_lists(rng, games):
    quality = {g[0]: rng.below(1000) for g in games}
    ranked = sorted(games, key=lambda g: (-quality[g[0]], g[0]))

    def score(title):
        return "%.2f" % (5 + quality[title] * 4.99 / 999)

    per_platform, per_genre, per_year = {}, {}, {}
    for g in ranked:
        for name in filter(None, g[4].split(",")):
            titles = per_platform.setdefault(name, [])
            if g[0] not in titles:
                titles.append(g[0])
        per_genre.setdefault(g[3].split(",")[0], []).append(g[0])
        per_year.setdefault(g[1], []).append(g[0])
    platforms = [p[0] for p in PLATFORMS if p[0] in per_platform]
    years = sorted(per_year)

    top25 = ranked_lines(["all"], {"all": LIST_SIZES["Top25"]},
                         {"all": [g[0] for g in ranked]}, True, score)
    in_a_top10 = {t for titles in per_platform.values() for t in titles[:10]}
    top10 = [t for t in dict.fromkeys(g[0] for g in ranked) if t in in_a_top10]
    genre_counts = spread(LIST_SIZES["GenreBest"], GENRES)
    genre_best = [t for genre in GENRES
                  for t in per_genre.get(genre, [])[:genre_counts[genre]]]
    year_best = ranked_lines(years, spread(LIST_SIZES["YearBest"], years),
                             per_year, False, score)
    platform_best = ranked_lines(platforms,
                                 spread(LIST_SIZES["PlatformBest"], platforms),
                                 per_platform, True, score)
    return [("Top25", top25),
            ("Top10All", [t + "\t" for t in top10[:LIST_SIZES["Top10All"]]]),
            ("GenreBest", [t + "\t" for t in genre_best]),
            ("YearBest", year_best), ("PlatformBest", platform_best)]


# ---------------------------------------------------------------- output

def write_lines(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(path, "wb") as out:
        out.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    rng = Rng(SEED)
    words = UniqueWords(rng, 4, 10)
    rivals, edges, smalls = make_developers(rng, words)
    titles = TitleMaker(rng)
    games = make_games(rng, titles, rivals, edges, smalls)

    write_lines(os.path.join(args.out, "vx2_test.txt"),
                ["\t".join(g) for g in games])
    write_lines(os.path.join(args.out, "platform_release.csv"),
                ["%s;%s;%d;%d" % (n, k, f, l) for n, k, f, l, _ in PLATFORMS])
    chips = chip_rows(Rng(SEED + 2))
    write_lines(os.path.join(args.out, "vx2_cpus.csv"),
                ["Chip;Year;Clock;Bits;Speed index;Price;Type"] +
                [";".join(c) for c in chips])
    people = people_rows(Rng(SEED + 3))
    write_lines(os.path.join(args.out, "vx2_test_people.txt"),
                [";".join(p) for p in people])
    lists = reference_lists(Rng(SEED + 4), games)
    lines = []
    for name, titles_ in lists:
        lines.append("[" + name + "]")
        lines.extend(titles_)
        lines.append("")
    write_lines(os.path.join(args.out, "reference_titles.txt"), lines)
    print("games %d, platforms %d, chips %d, people %d"
          % (len(games), len(PLATFORMS), len(chips), len(people)),
          file=sys.stderr)


if __name__ == "__main__":
    main()
