#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""--place with names as people write them, against coordinates from
outside dayarc.

- A hand list: each continent's capitals and largest cities, written as
  English speakers write them and as their own people write them in Latin
  letters, alone and with their region or country, with and without their
  marks.  Each must be taken within 25 km of the city's centre as atlases
  give it (the coordinates below, in degrees north and east).
- Names that the gazetteer spells otherwise, or that several of its places
  share: the place taken is the gazetteer's own, by its coordinates as the
  library itself gives them (read here through its own functions, with
  ctypes), and a warning names the next places with the words that pick
  them.
- Misses say what to give instead and end with -a, -o and -z; control and
  format characters are refused by their code point; a long name is shown
  cut; a damaged library is told by the dynamic loader's reason, and only
  an absent one by the package to install; with -a, -o and -z all given
  --place loads no library.

Usage: places_names_e2e.py path/to/dayarc path/to/hide_gazetteer.so
"""
import ctypes
import math
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dayarc_run  # noqa: E402

DATE = "3/20/2027"
USAGE = "Usage: dayarc [-p] [-t h:m:s] [-d m/d/y] [-a lat] [-o lon] [-z tz]\n"
ALWAYS = "; or give -a LAT -o LON -z ZONE, which always name a place"
KM = 25

# Degrees north and east of each city's centre, as atlases give them, and
# the words people write for it.
HAND = [
    # Europe
    (48.2082, 16.3738, ["Vienna", "Wien", "Vienna, Austria", "Wien, AT", "WIEN",
                        "Wien, Österreich"]),
    (50.0755, 14.4378, ["Prague", "Praha", "Praha, CZ", "Prague, Czechia"]),
    (52.2297, 21.0122, ["Warsaw", "Warszawa", "Warszawa, Poland", "Warsaw, PL"]),
    (41.9028, 12.4964, ["Rome", "Roma", "Rome, Italy", "Roma, IT"]),
    (38.7223, -9.1393, ["Lisbon", "Lisboa", "Lisboa, Portugal", "Lisbon, PRT"]),
    (55.6761, 12.5683, ["Copenhagen", "København", "Kobenhavn", "Copenhagen, DK"]),
    (48.1351, 11.5820, ["Munich", "München", "Muenchen", "Munchen, Germany",
                        "München, DE", "München, Deutschland", "Munich, Bavaria"]),
    (50.9375, 6.9603, ["Cologne", "Köln", "Koeln", "Köln, Germany"]),
    (50.1109, 8.6821, ["Frankfurt", "Frankfurt am Main", "Frankfurt, Germany"]),
    (52.5200, 13.4050, ["Berlin", "Berlin, DE", "Berlin, Germany"]),
    (48.8566, 2.3522, ["Paris", "Paris, France", "Paris, FR"]),
    (51.5074, -0.1278, ["London", "London, UK", "London, England", "London, GB",
                        "London, United Kingdom", "London, Great Britain"]),
    (40.4168, -3.7038, ["Madrid", "Madrid, Spain", "Madrid, ES"]),
    (55.7558, 37.6173, ["Moscow", "Moskva", "Moscow, Russia", "Moskva, RU"]),
    (50.4501, 30.5234, ["Kyiv", "Kiev", "Kiev, Ukraine", "Kyiv, UA"]),
    (59.9343, 30.3351, ["St. Petersburg", "St Petersburg", "Saint Petersburg",
                        "Sankt-Peterburg", "St. Petersburg, Russia", "Leningrad"]),
    (41.0082, 28.9784, ["Istanbul", "İstanbul", "Istanbul, Turkey", "Istanbul, Türkiye"]),
    (37.9838, 23.7275, ["Athens", "Athína", "Athina", "Athens, Greece", "Athens, GR"]),
    (50.8503, 4.3517, ["Brussels", "Bruxelles", "Brussel", "Brussels, Belgium"]),
    (44.4268, 26.1025, ["Bucharest", "București", "Bucuresti", "Bucharest, Romania"]),
    (59.3293, 18.0686, ["Stockholm", "Stockholm, Sweden"]),
    (64.1466, -21.9426, ["Reykjavík", "Reykjavik", "Reykjavik, Iceland"]),
    (52.0705, 4.3007, ["The Hague", "Den Haag", "'s-Gravenhage"]),
    (44.7866, 20.4489, ["Belgrade", "Beograd", "Beograd, Serbia"]),
    (45.4642, 9.1900, ["Milan", "Milano", "Milano, Italia"]),
    (40.8518, 14.2681, ["Naples", "Napoli"]),
    (43.7696, 11.2558, ["Florence", "Firenze", "Florence, Italy"]),
    (45.4408, 12.3155, ["Venice", "Venezia", "Venice, IT"]),
    (45.0703, 7.6869, ["Turin", "Torino"]),
    (44.4056, 8.9463, ["Genoa", "Genova"]),
    (49.4521, 11.0767, ["Nuremberg", "Nürnberg", "Nuernberg"]),
    (52.3759, 9.7320, ["Hannover", "Hanover, Germany"]),
    (51.2194, 4.4025, ["Antwerp", "Antwerpen"]),
    (51.0543, 3.7174, ["Ghent", "Gent"]),
    (35.1856, 33.3823, ["Nicosia", "Lefkosia"]),
    (41.3275, 19.8187, ["Tirana", "Tiranë", "Tirane, Albania"]),
    (57.7089, 11.9746, ["Gothenburg", "Göteborg", "Goteborg"]),
    (37.3891, -5.9845, ["Seville", "Sevilla", "Sevilla, Spain"]),
    (42.6977, 23.3219, ["Sofia", "Sofiya", "Sofia, Bulgaria"]),
    (46.2044, 6.1432, ["Geneva", "Genève", "Geneve"]),
    # Asia
    (39.9042, 116.4074, ["Beijing", "Peking", "Beijing, China", "Peking, CN"]),
    (19.0760, 72.8777, ["Mumbai", "Bombay", "Bombay, India", "Mumbai, IN"]),
    (22.5726, 88.3639, ["Kolkata", "Calcutta", "Calcutta, India"]),
    (13.0827, 80.2707, ["Chennai", "Madras"]),
    (12.9716, 77.5946, ["Bengaluru", "Bangalore", "Bangalore, Karnataka"]),
    (10.8231, 106.6297, ["Ho Chi Minh City", "Saigon", "Saigon, Vietnam"]),
    (21.0285, 105.8542, ["Hanoi", "Hà Nội", "Ha Noi", "Hanoi, VN"]),
    (35.6762, 139.6503, ["Tokyo", "Tōkyō", "Tokyo, Japan", "Tokyo, JP"]),
    (37.5665, 126.9780, ["Seoul", "Seoul, South Korea", "Seoul, Korea", "Seoul, KR"]),
    (28.6139, 77.2090, ["New Delhi", "New Delhi, India"]),
    (31.2304, 121.4737, ["Shanghai", "Shanghai, China"]),
    (25.0330, 121.5654, ["Taipei", "Taipei, Taiwan", "Taipei, Republic of China (Taiwan)"]),
    (-6.2088, 106.8456, ["Jakarta", "Jakarta, Indonesia"]),
    (35.6892, 51.3890, ["Tehran", "Tehrān", "Tehran, Iran"]),
    (23.8103, 90.4125, ["Dhaka", "Dacca", "Dhaka, Bangladesh"]),
    (16.8409, 96.1735, ["Yangon", "Rangoon", "Rangoon, Burma"]),
    (37.9144, 40.2306, ["Diyarbakır", "Diyarbakir", "DIYARBAKIR", "Diyarbakır, Turkey"]),
    (22.1987, 113.5439, ["Macau", "Macao", "Macau, China"]),
    (1.3521, 103.8198, ["Singapore", "Singapore, SG"]),
    (22.3193, 114.1694, ["Hong Kong", "Hong Kong, HK"]),
    (24.4539, 54.3773, ["Abu Dhabi", "Abu Dhabi, UAE", "Abu Dhabi, AE"]),
    (25.2048, 55.2708, ["Dubai", "Dubai, UAE", "Dubai, United Arab Emirates"]),
    (24.7136, 46.6753, ["Riyadh", "Ar Riyāḑ", "Riyadh, Saudi Arabia"]),
    (21.3891, 39.8579, ["Mecca", "Makkah", "Mecca, Saudi Arabia"]),
    (24.5247, 39.5692, ["Medina, Saudi Arabia", "Madinah"]),
    (27.0046, 49.6460, ["Jubail", "Al Jubail, Saudi Arabia"]),
    (29.3759, 47.9774, ["Kuwait City", "Kuwait", "Kuwait, Kuwait"]),
    (15.3694, 44.1910, ["Sanaa", "Sana", "Sana'a, Yemen"]),
    (23.5880, 58.3829, ["Muscat", "Masqat, Oman"]),
    (13.7563, 100.5018, ["Bangkok", "Krung Thep", "Bangkok, Thailand"]),
    (33.5138, 36.2765, ["Damascus", "Dimashq", "Damascus, Syrian Arab Republic"]),
    (33.8938, 35.5018, ["Beirut", "Bayrūt", "Beirut, Lebanon"]),
    (41.2995, 69.2401, ["Tashkent", "Toshkent", "Tashkent, Uzbekistan"]),
    (18.5204, 73.8567, ["Pune", "Poona"]),
    (23.1291, 113.2644, ["Guangzhou", "Canton", "Canton, China"]),
    (41.7151, 44.8271, ["Tbilisi", "Tiflis", "T'bilisi, Georgia"]),
    (41.0082, 28.9784, ["Constantinople"]),
    (59.9343, 30.3351, ["Leningrad, Russia"]),
    (47.8864, 106.9057, ["Ulaanbaatar", "Ulan Bator", "Ulan Bator, Mongolia"]),
    (43.2220, 76.8512, ["Almaty", "Alma-Ata"]),
    (51.1694, 71.4491, ["Astana", "Astana, Kazakhstan"]),
    (39.0392, 125.7625, ["Pyongyang", "Pyongyang, North Korea",
                         "Pyongyang, Democratic People's Republic of Korea"]),
    (19.7633, 96.0785, ["Naypyidaw", "Nay Pyi Taw", "Naypyidaw, Myanmar"]),
    (6.8868, 79.9187, ["Sri Jayawardenapura Kotte", "Sri Jayewardenepura Kotte, Sri Lanka"]),
    # Africa
    (30.0444, 31.2357, ["Cairo", "Cairo, Egypt", "Al Qāhirah"]),
    (6.5244, 3.3792, ["Lagos", "Lagos, Nigeria", "Lagos, NG"]),
    (-4.4419, 15.2663, ["Kinshasa", "Kinshasa, DRC", "Kinshasa, DR Congo"]),
    (-1.2921, 36.8219, ["Nairobi", "Nairobi, Kenya"]),
    (9.0300, 38.7400, ["Addis Ababa", "Addis Abeba", "Addis Ababa, Ethiopia"]),
    (-6.1630, 35.7516, ["Dodoma", "Dodoma, United Republic of Tanzania"]),
    (-26.2041, 28.0473, ["Johannesburg", "Johannesburg, South Africa", "Johannesburg, ZA"]),
    (-33.9249, 18.4241, ["Cape Town", "Kaapstad", "Cape Town, South Africa"]),
    (36.7538, 3.0588, ["Algiers", "Alger", "Algiers, Algeria"]),
    (33.5731, -7.5898, ["Casablanca", "Casablanca, Morocco"]),
    (14.7167, -17.4677, ["Dakar", "Dakar, Senegal"]),
    # The Americas
    (40.7128, -74.0060, ["New York", "New York City", "NYC", "New York, NY",
                         "New York, USA", "New York City, US"]),
    (38.9072, -77.0369, ["Washington", "Washington, D.C.", "Washington DC",
                         "Washington, DC", "Washington D.C., USA"]),
    (34.0522, -118.2437, ["Los Angeles", "Los Angeles, CA", "Los Angeles, California"]),
    (41.8781, -87.6298, ["Chicago", "Chicago, IL", "Chicago, Illinois, USA"]),
    (19.4326, -99.1332, ["Mexico City", "Mexico", "Mexico, Mexico", "Ciudad de México",
                         "Ciudad de Mexico",
                         "Mexico City, Mexico", "Ciudad de México, MX"]),
    (-23.5505, -46.6333, ["São Paulo", "Sao Paulo", "Sao Paulo, Brazil", "São Paulo, BR"]),
    (-34.6037, -58.3816, ["Buenos Aires", "Buenos Aires, Argentina"]),
    (4.7110, -74.0721, ["Bogotá", "Bogota", "Bogotá, Colombia"]),
    (-12.0464, -77.0428, ["Lima", "Lima, Peru"]),
    (43.6532, -79.3832, ["Toronto", "Toronto, ON", "Toronto, Canada", "Toronto, Ontario"]),
    (45.5017, -73.5673, ["Montreal", "Montréal", "Montreal, QC", "Montréal, Québec"]),
    (49.2827, -123.1207, ["Vancouver", "Vancouver, BC", "Vancouver, Canada"]),
    (23.1136, -82.3666, ["Havana", "La Habana", "Havana, Cuba"]),
    (8.9824, -79.5199, ["Panama City", "Panama", "Ciudad de Panamá", "Panama, Panama"]),
    (14.6349, -90.5069, ["Guatemala City", "Guatemala", "Ciudad de Guatemala",
                         "Guatemala, Guatemala"]),
    (43.6591, -70.2568, ["Portland, ME", "Portland, Maine", "portland, me",
                         "Portland, Maine, USA"]),
    (44.3106, -69.7795, ["Augusta, ME", "Augusta, Maine"]),
    (45.5152, -122.6784, ["Portland", "Portland, USA", "Portland, OR", "Portland, Oregon",
                          "Portland, Ore"]),
    (27.7676, -82.6403, ["St. Petersburg, FL", "St. Petersburg, Florida",
                         "Saint Petersburg, FL"]),
    (52.4862, -1.8904, ["Birmingham", "Birmingham, England", "Birmingham, UK"]),
    (33.5186, -86.8104, ["Birmingham, AL", "Birmingham, USA", "Birmingham, Alabama"]),
    # Oceania
    (-33.8688, 151.2093, ["Sydney", "Sydney, NSW", "Sydney, Australia", "Sydney, AU"]),
    (-37.8136, 144.9631, ["Melbourne", "Melbourne, VIC", "Melbourne, Victoria"]),
    (-31.9505, 115.8605, ["Perth", "Perth, WA", "Perth, Western Australia"]),
    (-35.2809, 149.1300, ["Canberra", "Canberra, ACT"]),
    (-36.8485, 174.7633, ["Auckland", "Auckland, NZ", "Auckland, New Zealand"]),
    (-41.2866, 174.7756, ["Wellington", "Wellington, NZ"]),
]

failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(what)
        print("FAILED: %s%s" % (what, ("\n  " + detail) if detail else ""))


def run(words, environment=None):
    return dayarc_run.run(BINARY, words, "UTC0", environment=environment)


PLACE_LINE = re.compile(r"dayarc place: (.*); -a ([0-9.]+)([NS]) -o ([0-9.]+)([EW]) -z (\S+)$")


def taken(words):
    """The place that --place=words took: its full name, north, east, and
    the run's whole error stream; or None."""
    got = run(["--place=" + words, "-d", DATE])
    first = got.stderr.split("\n")[0]
    m = PLACE_LINE.match(first)
    if got.returncode not in (0, 1) or m is None:
        return None, got
    north = float(m.group(2)) * (1 if m.group(3) == "N" else -1)
    east = float(m.group(4)) * (1 if m.group(5) == "E" else -1)
    return (m.group(1), north, east), got


def km_apart(lat1, lon1, lat2, lon2):
    """The great-circle distance on a sphere of 6371 km."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dp, dl = p2 - p1, math.radians(lon2 - lon1)
    a = math.sin(dp / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2) ** 2
    return 2 * 6371 * math.asin(math.sqrt(a))


def check_hand():
    # Every other name of dayarc's own table is among the words of the list.
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "place",
                         "aliases.cpp")
    with open(table, encoding="utf-8") as f:
        rows = re.findall(r'^\t\{"([^"]+)", "[^"]+", "[A-Z]{2}", "[^"]*"\},', f.read(), re.M)
    spelled = {w.split(",")[0] for _, _, words in HAND for w in words}
    check("the table of other names: %d rows" % len(rows), len(rows) > 50)
    for words in rows:
        check("the table's %s: among the hand list" % words, words in spelled)
    for north, east, spellings in HAND:
        for words in spellings:
            place, got = taken(words)
            if place is None:
                check("%s: taken" % words, False, got.stderr)
                continue
            d = km_apart(north, east, place[1], place[2])
            check("%s: within %d km (%s, %.1f km)" % (words, KM, place[0], d), d <= KM,
                  got.stderr)


class Library:
    """The gazetteer's own places, through its own functions."""

    def __init__(self):
        lib = ctypes.CDLL("libgeonames.so.0")
        lib.geonames_get_n_cities.restype = ctypes.c_int
        lib.geonames_get_city.restype = ctypes.c_void_p
        lib.geonames_get_city.argtypes = [ctypes.c_int]
        lib.geonames_city_free.argtypes = [ctypes.c_void_p]
        for f in ("name", "state", "country", "timezone"):
            g = getattr(lib, "geonames_city_get_" + f)
            g.restype, g.argtypes = ctypes.c_char_p, [ctypes.c_void_p]
        for f in ("latitude", "longitude"):
            g = getattr(lib, "geonames_city_get_" + f)
            g.restype, g.argtypes = ctypes.c_double, [ctypes.c_void_p]
        self.rows = []
        for i in range(lib.geonames_get_n_cities()):
            c = lib.geonames_get_city(i)
            self.rows.append(tuple((getattr(lib, "geonames_city_get_" + f)(c) or b"").decode()
                                   for f in ("name", "state", "country", "timezone")) +
                             (lib.geonames_city_get_latitude(c),
                              lib.geonames_city_get_longitude(c)))
            lib.geonames_city_free(c)

    def place(self, name, region):
        hits = [r for r in self.rows if r[0] == name and region in (r[1], r[2])]
        assert len(hits) == 1, (name, region, hits)
        return hits[0]


def words_of(north, east):
    def decimal(v):
        text = repr(abs(v))
        return text[:-2] if text.endswith(".0") else text
    return ("%s%s" % (decimal(north), "N" if north >= 0 else "S"),
            "%s%s" % (decimal(east), "E" if east >= 0 else "W"))


# Words, the gazetteer's place (name, and its region or country), and the
# places that a warning must name after it, with the words that pick each.
GAZETTEER = [
    ("Portland, ME", ("Portland", "State of Maine"), None),
    ("Augusta, ME", ("Augusta", "State of Maine"), None),
    ("portland, maine", ("Portland", "State of Maine"), None),
    ("St. Petersburg", ("Saint Petersburg", "Russia"),
     [("St. Petersburg, Florida, United States of America", "St. Petersburg, Florida")]),
    ("Washington", ("Washington D.C.", "District of Columbia"),
     [("Washington, England, United Kingdom", "Washington, England"),
      ("Washington, Utah, United States of America", "Washington, Utah")]),
    ("Frankfurt", ("Frankfurt am Main", "Hesse"), None),
    ("Bombay", ("Mumbai", "India"), None),
    ("Peking", ("Beijing", "China"), None),
    ("Saigon", ("Ho Chi Minh City", "Vietnam"), None),
    ("Kiev", ("Kyiv", "Ukraine"), None),
    ("New York City", ("New York", "New York"), None),
    ("München", ("Munich", "Germany"), None),
    ("Köln", ("Cologne", "Germany"), None),
    ("Wien", ("Vienna", "Austria"), None),
    ("Praha", ("Prague", "Czech Republic"), None),
    ("Warszawa", ("Warsaw", "Poland"), None),
    ("Lisboa", ("Lisbon", "Portugal"), None),
    ("København", ("Copenhagen", "Denmark"), None),
    ("Ciudad de México", ("Mexico City", "Mexico"), None),
    ("Diyarbakır", ("Diyarbakır", "Turkey"), None),
    ("Diyarbakir", ("Diyarbakır", "Turkey"), None),
    ("Birmingham, England", ("Birmingham", "England"), None),
    ("Abu Dhabi, UAE", ("Abu Dhabi Island and Internal Islands City", "Abu Dhabi Emirate"),
     None),
    ("Portland", ("Portland", "Oregon"),
     [("Portland, State of Maine, United States of America", "Portland, State of Maine"),
      ("Portland, Texas, United States of America", "Portland, Texas")]),
]


def full(row):
    return ", ".join(x for x in row[:3] if x)


def check_gazetteer(lib):
    for words, (name, region), others in GAZETTEER:
        row = lib.place(name, region)
        lat, lon = words_of(row[4], row[5])
        got = run(["--place=" + words, "-d", DATE, "-a", "0", "-o", "0"])
        lines = got.stderr.splitlines()
        check("%s: the gazetteer's %s" % (words, full(row)), got.returncode == 0 and
              lines[:1] == ["dayarc place: %s; -z %s" % (full(row), row[3])], got.stderr)
        exact = run(["--place=" + words, "-d", DATE, "-z", "0"])
        check("%s: its coordinates" % words, exact.stderr.startswith(
            "dayarc place: %s; -a %s -o %s\n" % (full(row), lat, lon)), exact.stderr)
        warning = [x for x in lines if x.startswith("dayarc: warning: --place ")]
        if others is None:
            check("%s: one place, no warning" % words, warning == [], got.stderr)
            continue
        count = sum(1 for r in lib.rows if r[0] == name) + (
            sum(1 for r in lib.rows if r[0] == words) if words != name else 0)
        want = "dayarc: warning: --place %s: %d places of that name; took the most " \
               "populous, %s" % (words, count, full(row))
        for other, pick in others:
            want += "; for %s, --place='%s'" % (other, pick)
        if count > 3:
            want += "; --list-places names them all"
        check("%s: the warning of the other places" % words, warning == [want],
              "got %r\n  want %r" % (warning, want))
        # Each pick takes its place, and is one place, no warning.
        for other, pick in others:
            got = run(["--place=" + pick, "-d", DATE, "-a", "0", "-o", "0"])
            check("%s: picks %s" % (pick, other), got.stderr.startswith(
                "dayarc place: %s; -z " % other) and "warning: --place" not in got.stderr,
                got.stderr)
    # Words with a quote are quoted as a shell reads them back.
    got = run(["--place=St. John's", "-d", DATE, "-a", "0", "-o", "0"])
    check("a pick with a quote, quoted for the shell",
          "; for St John's, Saint John, Antigua and Barbuda, "
          "--place='St John'\\''s, Saint John'" in got.stderr, got.stderr)
    got = run(["--place=St John's, Saint John", "-d", DATE, "-a", "0", "-o", "0"])
    check("the pick with a quote", got.stderr.startswith(
        "dayarc place: St John's, Saint John, Antigua and Barbuda; "), got.stderr)
    # The warning in every format, which the place's line is not.
    got = run(["--place=Portland", "-d", DATE, "--format=json"])
    check("the warning with JSON", got.returncode == 0 and got.stderr.startswith(
        "dayarc: warning: --place Portland: 3 places of that name;"), got.stderr)


def refused(words, reason):
    return "dayarc: --place %s: %s\n" % (words, reason)


def check_misses():
    latin = ("the gazetteer writes its names in Latin letters and matches none in other "
             "scripts: write the name in Latin letters (Moskva or Moscow, Beijing, Athina or "
             "Athens)")
    number = ("the gazetteer knows places by their names, not by postcodes or numbers: give "
              "the place's name")
    near = "no place of that name in the gazetteer (GeoNames' places of about 15,000 " \
           "people or more)"
    for words, reason in [
            ("Москва", latin), ("北京", latin), ("Αθήνα, Greece", latin),
            ("Brazil", "a country names no one place: name a place in it, as "
             "--place='São Paulo, Brazil' (its most populous)"),
            ("UK", "a country names no one place: name a place in it, as "
             "--place='London, UK' (its most populous)"),
            ("10001", number), ("SW1A 1AA", number), ("75001, France", number),
            ("Trumso", near + "; did you mean Tromsø, Norway; or Truro, United Kingdom"),
            ("Qxqzvw", near),
            ("Portland, Oregn", "no place of that name in that region or country; did you "
             "mean Portland; or Portland, State of Maine; or Portland, Texas"),
            # A region is matched by whole words: "me" is in "America" but
            # is no word of it, and no region is "Mars".
            ("Springfield, Mars", "no place of that name in that region or country; did you "
             "mean Springfield; or Springfield, Massachusetts; or Springfield, Illinois")]:
        got = run(["--place=" + words, "-d", DATE])
        check("a miss: %s" % words, got.returncode == 1 and got.stdout == USAGE and
              got.stderr == refused(words, reason + ALWAYS),
              "got  %r\n  want %r" % (got.stderr, refused(words, reason + ALWAYS)))
    for what, char in [("NEL", "\u0085"), ("CSI", "\u009b"), ("line separator", "\u2028"),
                       ("zero-width space", "\u200b"), ("right-to-left override", "\u202e"),
                       ("byte order mark", "\ufeff"), ("soft hyphen", "\u00ad")]:
        got = run(["--place", "Os" + char + "lo"])
        shown = "".join("\\%03o" % b for b in char.encode())
        check("refused, a %s" % what, got.returncode == 1 and got.stderr ==
              "dayarc: --place Os%slo: a control or format character (U+%04X) in a place's "
              "name\n" % (shown, ord(char)), got.stderr)
    long_name = "x" * 131000
    got = run(["--place=" + long_name])
    check("refused, a long name shown cut", got.returncode == 1 and got.stderr ==
          "dayarc: --place=%s... (131008 bytes): a place's name of more than 200 bytes; the "
          "gazetteer has none so long\n" % ("x" * 56), got.stderr[:300])


def check_library(shim):
    hidden = {"LD_PRELOAD": shim}
    refusal = "hide_gazetteer: dlopen of libgeonames.so.0 refused\n"
    # All of -a, -o and -z given: no look-up, no library, no place's line.
    words = ["--place=Tromsø", "-a", "69.65N", "-o", "18.96E", "-z", "Europe/Oslo", "-d",
             DATE, "-p", "-t", "12:00"]
    got, want = run(words, hidden), run(words[1:])
    check("-a, -o and -z: no library", (got.stdout, got.stderr, got.returncode) ==
          (want.stdout, want.stderr, want.returncode), got.stderr)
    got = run(["--place=Tromsø", "-a", "1", "-z", "0"], hidden)
    check("-a and -z alone: the library is loaded", got.stderr.startswith(refusal) and
          "install the package libgeonames0" in got.stderr, got.stderr)
    # A file of the name that the loader finds but cannot load: its reason.
    # The library's own file, as this process loaded it, cut short.
    with open("/proc/self/maps") as f:
        real = [x.split()[-1] for x in f if "libgeonames" in x][0]
    with tempfile.TemporaryDirectory() as top:
        cut = os.path.join(top, "cut")
        os.mkdir(cut)
        with open(real, "rb") as f, open(os.path.join(cut, "libgeonames.so.0"), "wb") as g:
            g.write(f.read(4096))
        noise = os.path.join(top, "noise")
        os.mkdir(noise)
        with open(os.path.join(noise, "libgeonames.so.0"), "wb") as f:
            f.write(bytes(range(256)) * 64)
        folder = os.path.join(top, "folder")
        os.makedirs(os.path.join(folder, "libgeonames.so.0"))
        cases = [("random bytes", noise, "invalid ELF header"),
                 ("a cut ELF object", cut, "cut short: 4096 bytes of the "),
                 ("a directory", folder, "Is a directory")]
        for what, where, reason in cases:
            got = run(["--place=Oslo"], {"LD_LIBRARY_PATH": where})
            path = os.path.join(where, "libgeonames.so.0")
            check("a library of %s: the loader's reason" % what, got.returncode == 1 and
                  got.stderr.startswith(refused("Oslo", "the gazetteer libgeonames.so.0 cannot "
                                                "be loaded (%s: " % path)[:-1]) and
                  reason in got.stderr and "install" not in got.stderr, got.stderr)


def main():
    global BINARY
    BINARY = sys.argv[1]
    try:
        lib = Library()
    except OSError:
        print("the gazetteer is not installed (Debian: libgeonames0)")
        return 1 if dayarc_run.IN_CI else 77
    check_hand()
    check_gazetteer(lib)
    check_misses()
    if dayarc_run.WRAPPER:
        print("the library's loading: not checked under %s" % " ".join(dayarc_run.WRAPPER))
    else:
        check_library(os.path.abspath(sys.argv[2]))
    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
