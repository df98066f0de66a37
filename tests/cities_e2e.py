#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of dayarc for real places, written rightly and as maps write
them, against the rules of the far-zone warning.  The places are the
cities below, with coordinates as atlases give them (degrees north and
east), and every row of the zone database's zone1970.tab; a place's zone
in hours is its offset at local noon of the date as Python's zoneinfo
reads the database.  The verdicts come from the rules, never from dayarc:

- written rightly, with the zone's name, in hours, or with letters: no
  warning;
- the longitude as maps write it (east positive) with the place's zone
  name: a warning wherever the misreading moves the meridian by more than
  20 degrees;
- a southern latitude beyond 25 degrees written positive with the place's
  zone name: a warning;
- the map's longitude with the zone in hours: a warning where the place
  as read lies more than 4 hours from the zone counted directly and more
  than 2 counted round the clock, unless it lies within 14 degrees of a
  reference place (a row of zone1970.tab, or of zone.tab for a zone that
  zone1970.tab does not name) that keeps the zone on the date: shows it
  then, or has it as its standard time, the least of its offsets on the
  date and half a year away;
  and where the zone lies more than an hour from the meridian round the
  clock, the place more than 14 degrees from every reference place that
  keeps the zone, and the longitude (beyond 7 degrees of Greenwich), the
  zone, or both turned round bring it within 12 degrees of one and at
  most half as far (degrees on a flat map: the root of the squares of
  the differences of latitude and of longitude round the circle);
- a linked zone name (a symbolic link, a hard link, a line of tzdata.zi)
  is judged against its zone's place, unless zone.tab gives it a row;
- a value written with a letter is never suggested turned round, and a
  named zone's fix never names a zone in hours.

Every fix that a warning suggests is run in place of the words it
replaces, and must be read and draw no warning.  A TZ that names a FIFO
must not hold a run, which runs under a time limit.

Usage: cities_e2e.py path/to/dayarc
"""
import datetime
import math
import os
import re
import shlex
import stat
import sys
import tempfile
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import run  # noqa: E402
import dayarc_run  # noqa: E402

DATE = (2027, 3, 20)
WARNING = "dayarc: warning: "
FIX = re.compile(r"did you mean (.*)\?$")
MOVE_DEGREES = 20.0
SOUTH_DEGREES = 25.0
FAR_HOURS, FAR_ROUND_HOURS = 4.0, 2.0
# The reference places' rule for zones in hours, degrees on a flat map;
# a distance this close to a bound may fall either way.
FAR_REFERENCE, NEAR_REFERENCE, NEARER_SHARE = 14.0, 12.0, 0.5
NEAR_MERIDIAN_HOURS, GREENWICH_SLIP = 1.0, 7.0
MARGIN = 0.01

# name, degrees north, degrees east, the zone the place keeps
CITIES = [
    ("Sydney", -33.8688, 151.2093, "Australia/Sydney"),
    ("Melbourne", -37.8136, 144.9631, "Australia/Melbourne"),
    ("Brisbane", -27.4698, 153.0251, "Australia/Brisbane"),
    ("Cairns", -16.9186, 145.7781, "Australia/Brisbane"),
    ("Thursday Island", -10.5833, 142.2167, "Australia/Brisbane"),
    ("Adelaide", -34.9285, 138.6007, "Australia/Adelaide"),
    ("Perth", -31.9505, 115.8605, "Australia/Perth"),
    ("Broome", -17.9614, 122.2359, "Australia/Perth"),
    ("Kununurra", -15.7736, 128.7386, "Australia/Perth"),
    ("Darwin", -12.4634, 130.8456, "Australia/Darwin"),
    ("Alice Springs", -23.6980, 133.8807, "Australia/Darwin"),
    ("Yulara", -25.2406, 130.9889, "Australia/Darwin"),
    ("Hobart", -42.8821, 147.3272, "Australia/Hobart"),
    ("Auckland", -36.8485, 174.7633, "Pacific/Auckland"),
    ("Wellington", -41.2865, 174.7762, "Pacific/Auckland"),
    ("Invercargill", -46.4132, 168.3538, "Pacific/Auckland"),
    ("Waitangi, Chatham Islands", -43.9535, -176.5597, "Pacific/Chatham"),
    ("Suva", -18.1248, 178.4501, "Pacific/Fiji"),
    ("Nuku'alofa", -21.1394, -175.2049, "Pacific/Tongatapu"),
    ("Apia", -13.8333, -171.7667, "Pacific/Apia"),
    ("Kiritimati", 1.8721, -157.4278, "Pacific/Kiritimati"),
    ("Tarawa", 1.4518, 172.9717, "Pacific/Tarawa"),
    ("Honolulu", 21.3069, -157.8583, "Pacific/Honolulu"),
    ("Papeete", -17.5516, -149.5585, "Pacific/Tahiti"),
    ("Noumea", -22.2758, 166.4580, "Pacific/Noumea"),
    ("Port Moresby", -9.4438, 147.1803, "Pacific/Port_Moresby"),
    ("Hanga Roa", -27.1127, -109.3497, "Pacific/Easter"),
    ("Provideniya", 64.4233, -173.2258, "Asia/Anadyr"),
    ("Anadyr", 64.7337, 177.4968, "Asia/Anadyr"),
    ("Petropavlovsk-Kamchatsky", 53.0245, 158.6433, "Asia/Kamchatka"),
    ("Vladivostok", 43.1198, 131.8869, "Asia/Vladivostok"),
    ("Yakutsk", 62.0355, 129.6755, "Asia/Yakutsk"),
    ("Norilsk", 69.3558, 88.1893, "Asia/Krasnoyarsk"),
    ("Dikson", 73.5069, 80.5464, "Asia/Krasnoyarsk"),
    ("Moscow", 55.7558, 37.6173, "Europe/Moscow"),
    ("Saint Petersburg", 59.9311, 30.3609, "Europe/Moscow"),
    ("Murmansk", 68.9585, 33.0827, "Europe/Moscow"),
    ("Vorkuta", 67.4974, 64.0611, "Europe/Moscow"),
    ("Sochi", 43.6028, 39.7342, "Europe/Moscow"),
    ("Tokyo", 35.6762, 139.6503, "Asia/Tokyo"),
    ("Seoul", 37.5665, 126.9780, "Asia/Seoul"),
    ("Beijing", 39.9042, 116.4074, "Asia/Shanghai"),
    ("Lhasa", 29.6520, 91.1721, "Asia/Shanghai"),
    ("Kashgar", 39.4704, 75.9898, "Asia/Shanghai"),
    ("Urumqi", 43.8256, 87.6168, "Asia/Urumqi"),
    ("Manila", 14.5995, 120.9842, "Asia/Manila"),
    ("Singapore", 1.3521, 103.8198, "Asia/Singapore"),
    ("Jakarta", -6.2088, 106.8456, "Asia/Jakarta"),
    ("Banda Aceh", 5.5483, 95.3238, "Asia/Jakarta"),
    ("Bangkok", 13.7563, 100.5018, "Asia/Bangkok"),
    ("Hanoi", 21.0278, 105.8342, "Asia/Ho_Chi_Minh"),
    ("Dhaka", 23.8103, 90.4125, "Asia/Dhaka"),
    ("Kathmandu", 27.7172, 85.3240, "Asia/Kathmandu"),
    ("Kolkata", 22.5726, 88.3639, "Asia/Kolkata"),
    ("Mumbai", 19.0760, 72.8777, "Asia/Kolkata"),
    ("Leh", 34.1526, 77.5771, "Asia/Kolkata"),
    ("Kanyakumari", 8.0883, 77.5385, "Asia/Kolkata"),
    ("Karachi", 24.8607, 67.0011, "Asia/Karachi"),
    ("Kabul", 34.5553, 69.2075, "Asia/Kabul"),
    ("Tehran", 35.6892, 51.3890, "Asia/Tehran"),
    ("Dubai", 25.2048, 55.2708, "Asia/Dubai"),
    ("Riyadh", 24.7136, 46.6753, "Asia/Riyadh"),
    ("Istanbul", 41.0082, 28.9784, "Europe/Istanbul"),
    ("Athens", 37.9838, 23.7275, "Europe/Athens"),
    ("Helsinki", 60.1699, 24.9384, "Europe/Helsinki"),
    ("Stockholm", 59.3293, 18.0686, "Europe/Stockholm"),
    ("Oslo", 59.9139, 10.7522, "Europe/Oslo"),
    ("Tromso", 69.6492, 18.9553, "Europe/Oslo"),
    ("Warsaw", 52.2297, 21.0122, "Europe/Warsaw"),
    ("Berlin", 52.5200, 13.4050, "Europe/Berlin"),
    ("Munich", 48.1351, 11.5820, "Europe/Berlin"),
    ("Aachen", 50.7753, 6.0839, "Europe/Berlin"),
    ("Vienna", 48.2082, 16.3738, "Europe/Vienna"),
    ("Budapest", 47.4979, 19.0402, "Europe/Budapest"),
    ("Belgrade", 44.7866, 20.4489, "Europe/Belgrade"),
    ("Rome", 41.9028, 12.4964, "Europe/Rome"),
    ("Lecce", 40.3515, 18.1750, "Europe/Rome"),
    ("Paris", 48.8566, 2.3522, "Europe/Paris"),
    ("Brest", 48.3904, -4.4861, "Europe/Paris"),
    ("Brussels", 50.8503, 4.3517, "Europe/Brussels"),
    ("Amsterdam", 52.3676, 4.9041, "Europe/Amsterdam"),
    ("London", 51.5074, -0.1278, "Europe/London"),
    ("Belfast", 54.5973, -5.9301, "Europe/London"),
    ("Dublin", 53.3498, -6.2603, "Europe/Dublin"),
    ("Madrid", 40.4168, -3.7038, "Europe/Madrid"),
    ("Lisbon", 38.7223, -9.1393, "Europe/Lisbon"),
    ("Reykjavik", 64.1466, -21.9426, "Atlantic/Reykjavik"),
    ("Casablanca", 33.5731, -7.5898, "Africa/Casablanca"),
    ("Algiers", 36.7538, 3.0588, "Africa/Algiers"),
    ("Tindouf", 27.6711, -8.1474, "Africa/Algiers"),
    ("Tunis", 36.8065, 10.1815, "Africa/Tunis"),
    ("Cairo", 30.0444, 31.2357, "Africa/Cairo"),
    ("Dakar", 14.7167, -17.4677, "Africa/Dakar"),
    ("Accra", 5.6037, -0.1870, "Africa/Accra"),
    ("Lagos", 6.5244, 3.3792, "Africa/Lagos"),
    ("Maiduguri", 11.8311, 13.1510, "Africa/Lagos"),
    ("Kinshasa", -4.4419, 15.2663, "Africa/Kinshasa"),
    ("Lubumbashi", -11.6647, 27.4794, "Africa/Lubumbashi"),
    ("Bunia", 1.5593, 30.2526, "Africa/Lubumbashi"),
    ("Nairobi", -1.2921, 36.8219, "Africa/Nairobi"),
    ("Antananarivo", -18.8792, 47.5079, "Indian/Antananarivo"),
    ("Tolagnaro", -25.0319, 46.9856, "Indian/Antananarivo"),
    ("Maputo", -25.9692, 32.5732, "Africa/Maputo"),
    ("Johannesburg", -26.2041, 28.0473, "Africa/Johannesburg"),
    ("Cape Town", -33.9249, 18.4241, "Africa/Johannesburg"),
    ("Luderitz", -26.6481, 15.1538, "Africa/Windhoek"),
    ("Buenos Aires", -34.6037, -58.3816, "America/Argentina/Buenos_Aires"),
    ("Ushuaia", -54.8019, -68.3030, "America/Argentina/Ushuaia"),
    ("Punta Arenas", -53.1638, -70.9171, "America/Punta_Arenas"),
    ("Santiago", -33.4489, -70.6693, "America/Santiago"),
    ("Arica", -18.4783, -70.3126, "America/Santiago"),
    ("Montevideo", -34.9011, -56.1645, "America/Montevideo"),
    ("Asuncion", -25.2637, -57.5759, "America/Asuncion"),
    ("Sao Paulo", -23.5505, -46.6333, "America/Sao_Paulo"),
    ("Porto Alegre", -30.0346, -51.2177, "America/Sao_Paulo"),
    ("Lima", -12.0464, -77.0428, "America/Lima"),
    ("Quito", -0.1807, -78.4678, "America/Guayaquil"),
    ("Puerto Ayora", -0.7432, -90.3135, "Pacific/Galapagos"),
    ("Bogota", 4.7110, -74.0721, "America/Bogota"),
    ("Caracas", 10.4806, -66.9036, "America/Caracas"),
    ("Havana", 23.1136, -82.3666, "America/Havana"),
    ("Mexico City", 19.4326, -99.1332, "America/Mexico_City"),
    ("Miami", 25.7617, -80.1918, "America/New_York"),
    ("New York", 40.7128, -74.0060, "America/New_York"),
    ("Toronto", 43.6532, -79.3832, "America/Toronto"),
    ("Halifax", 44.6488, -63.5752, "America/Halifax"),
    ("St. John's", 47.5615, -52.7126, "America/St_Johns"),
    ("Nuuk", 64.1814, -51.6941, "America/Nuuk"),
    ("Chicago", 41.8781, -87.6298, "America/Chicago"),
    ("Brownsville", 25.9017, -97.4975, "America/Chicago"),
    ("Denver", 39.7392, -104.9903, "America/Denver"),
    ("Phoenix", 33.4484, -112.0740, "America/Phoenix"),
    ("Los Angeles", 34.0522, -118.2437, "America/Los_Angeles"),
    ("Vancouver", 49.2827, -123.1207, "America/Vancouver"),
    ("Anchorage", 61.2181, -149.9003, "America/Anchorage"),
    ("Utqiagvik", 71.2906, -156.7886, "America/Anchorage"),
    ("Nome", 64.5011, -165.4064, "America/Nome"),
    ("Adak", 51.8800, -176.6581, "America/Adak"),
    # far from their meridians, written rightly
    ("A Coruna", 43.3623, -8.4115, "Europe/Madrid"),
    ("Santiago de Compostela", 42.8782, -8.5448, "Europe/Madrid"),
    ("Vigo", 42.2406, -8.7207, "Europe/Madrid"),
    ("Seville", 37.3891, -5.9845, "Europe/Madrid"),
    ("Quimper", 47.9960, -4.1024, "Europe/Paris"),
    ("Nantes", 47.2184, -1.5536, "Europe/Paris"),
    ("Porto", 41.1579, -8.6291, "Europe/Lisbon"),
    ("Faro", 37.0194, -7.9304, "Europe/Lisbon"),
    ("Isafjordur", 66.0750, -23.1240, "Atlantic/Reykjavik"),
    ("Vestmannaeyjar", 63.4427, -20.2734, "Atlantic/Reykjavik"),
    ("Akureyri", 65.6885, -18.1262, "Atlantic/Reykjavik"),
    ("Agadir", 30.4278, -9.5981, "Africa/Casablanca"),
    ("Tangier", 35.7595, -5.8340, "Africa/Casablanca"),
    ("Laayoune", 27.1536, -13.2033, "Africa/El_Aaiun"),
    ("Nouakchott", 18.0735, -15.9582, "Africa/Nouakchott"),
    ("Nouadhibou", 20.9310, -17.0347, "Africa/Nouakchott"),
    ("Banjul", 13.4549, -16.5790, "Africa/Banjul"),
    ("Conakry", 9.6412, -13.5784, "Africa/Conakry"),
    ("Freetown", 8.4657, -13.2317, "Africa/Freetown"),
    ("Monrovia", 6.3156, -10.8074, "Africa/Monrovia"),
    ("Bissau", 11.8636, -15.5977, "Africa/Bissau"),
    ("Praia", 14.9330, -23.5133, "Atlantic/Cape_Verde"),
    ("Urumqi in Beijing time", 43.8256, 87.6168, "Asia/Shanghai"),
    ("Hotan", 37.1107, 79.9225, "Asia/Shanghai"),
    ("Unalaska", 53.8898, -166.5422, "America/Anchorage"),
    ("Atka", 52.1961, -174.2006, "America/Adak"),
    ("Attu", 52.9000, 172.9000, "America/Adak"),
    ("Neiafu", -18.6500, -173.9833, "Pacific/Tongatapu"),
    ("Kanton", -2.8106, -171.6750, "Pacific/Kanton"),
    ("Fakaofo", -9.3653, -171.2150, "Pacific/Fakaofo"),
    ("Savai'i", -13.6000, -172.4500, "Pacific/Apia"),
    ("Tabuaeran", 3.8600, -159.3600, "Pacific/Kiritimati"),
    ("Bodo", 67.2804, 14.4049, "Europe/Oslo"),
    ("Bergen", 60.3913, 5.3221, "Europe/Oslo"),
    ("Dunedin", -45.8788, 170.5028, "Pacific/Auckland"),
    ("Stewart Island", -46.8997, 168.1267, "Pacific/Auckland"),
]

# The seasons in which every city is also run with its zone in hours:
# winter, summer, and Ramadan, when Morocco keeps zero.
SEASONS = [(2027, 1, 15), (2027, 7, 15), (2027, 2, 20)]

# Slips with a zone in hours, as people make them, and the fix each must
# name (None: none can be told, and no warning is due).  The distances
# are from zone1970.tab's places that keep the zone on the date.
SLIPS = [
    # Warsaw as maps write it in summer: 21.0 degrees from Madrid, 0.0
    # from Warsaw turned round
    (["-d", "7/15/2027", "-a", "52.23", "-o", "21.01", "-z", "-2"], "-o 21.01E"),
    # Berlin with the zone's sign turned ("UTC+1" as hours west): 41.8
    # degrees from the Azores, 0.0 from Berlin with -1
    (["-d", "1/15/2027", "-a", "52.52", "-o", "13.405E", "-z", "1"], "-z -1"),
    (["-d", "1/15/2027", "-a", "52.52", "-o", "13.405E", "-z", "UTC-1"], "-z UTC+1"),
    # Madrid with both signs turned: 29.5 from the Azores; both turned
    # round, 0.0 from Madrid (the zone alone, 3.0 from Andorra)
    (["-d", "1/15/2027", "-a", "40.42", "-o", "-3.70", "-z", "1"], "-o 3.70W -z -1"),
    # Helsinki and Athens as maps write them in winter, Stockholm in both
    # seasons (22.9 from Paris; turned round 7.7 from Warsaw in winter,
    # 5.2 from Kaliningrad in summer), and with its zone's sign turned
    (["-d", "1/15/2027", "-a", "60.17", "-o", "24.94", "-z", "-2"], "-o 24.94E"),
    (["-d", "1/15/2027", "-a", "37.98", "-o", "23.73", "-z", "-2"], "-o 23.73E"),
    (["-d", "1/15/2027", "-a", "59.33", "-o", "18.07", "-z", "-1"], "-o 18.07E"),
    (["-d", "7/15/2027", "-a", "59.33", "-o", "18.07", "-z", "-2"], "-o 18.07E"),
    (["-d", "1/15/2027", "-a", "59.33", "-o", "-18.07", "-z", "1"], "-z -1"),
    # Dakar as maps write it: 18.0 from Sao Tome, 3.4 from Bissau turned
    (["-a", "14.72", "-o", "-17.47", "-z", "0"], "-o 17.47W"),
    # Apia as maps write it, 14.9 from Tongatapu; and its zone's sign
    # turned, which no place keeps
    (["-a", "-13.83", "-o", "-171.77", "-z", "-13"], "-o 171.77W"),
    (["-a", "-13.83", "-o", "171.77", "-z", "13"], "-z -13"),
    (["-a", "1.87", "-o", "-157.43", "-z", "-14"], "-o 157.43W"),
    (["-a", "1.87", "-o", "157.43", "-z", "14"], "-z -14"),
    # Lusaka as maps write it: its mirror 11.4 from Maputo
    (["-d", "1/15/2027", "-a", "-15.42", "-o", "28.28", "-z", "-2"], "-o 28.28E"),
    # near Greenwich and the date line, the zone within an hour of the
    # meridian: the zone's sign alone turned (Lisbon, Dublin and Madrid in
    # summer, the Chatham Islands and Anadyr), and both signs turned as
    # maps write them (Warsaw, Athens, Berlin, Stockholm, Cairo in winter)
    (["-d", "7/15/2027", "-a", "38.72", "-o", "9.14", "-z", "1"], "-z -1"),
    (["-d", "7/15/2027", "-a", "53.35", "-o", "6.26", "-z", "1"], "-z -1"),
    (["-d", "7/15/2027", "-a", "40.42", "-o", "3.70", "-z", "2"], "-z -2"),
    (["-d", "1/15/2027", "-a", "-43.95", "-o", "176.56", "-z", "13:45"], "-z -13:45"),
    (["-d", "1/15/2027", "-a", "64.73", "-o", "-177.50", "-z", "12"], "-z -12"),
    (["-d", "1/15/2027", "-a", "52.23", "-o", "21.01", "-z", "1"], "-o 21.01E -z -1"),
    (["-d", "1/15/2027", "-a", "37.98", "-o", "23.73", "-z", "2"], "-o 23.73E -z -2"),
    (["-d", "1/15/2027", "-a", "52.52", "-o", "13.40", "-z", "1"], "-o 13.40E -z -1"),
    (["-d", "1/15/2027", "-a", "59.33", "-o", "18.07", "-z", "1"], "-o 18.07E -z -1"),
    (["-d", "1/15/2027", "-a", "30.04", "-o", "31.24", "-z", "2"], "-o 31.24E -z -2"),
    # slips that cannot be told, and right places: Berlin as maps write
    # it with its winter zone in summer lies 7.2 from Dublin, which keeps
    # +01:00 then; Paris turned round is near Greenwich; Tindouf while
    # Morocco keeps zero lies 8.7 from Ceuta; Iceland's south coast in
    # summer, 13.6 from Danmarkshavn; Vorkuta in summer, 16.9 from every
    # place that keeps its zone, 10.2 from one with both signs turned, not
    # half as near
    (["-d", "7/15/2027", "-a", "52.52", "-o", "13.405", "-z", "-1"], None),
    (["-d", "7/15/2027", "-a", "48.86", "-o", "2.35", "-z", "-2"], None),
    (["-d", "2/20/2027", "-a", "27.67", "-o", "8.15", "-z", "-1"], None),
    (["-d", "7/15/2027", "-a", "63.30", "-o", "20.60", "-z", "0"], None),
    (["-d", "7/15/2027", "-a", "67.4974", "-o", "-64.0611", "-z", "-3"], None),
    # the edges of the rule: 60 N 9 W in zone +1 lies 15.9 from every
    # place that keeps it and its mirror 1.8 from Oslo, a place of
    # zone.tab; 33 N 6 W in zone +2 lies 19.2 from them and its mirror
    # 7.2, within 7 degrees of Greenwich
    (["-d", "1/15/2027", "-a", "60", "-o", "9", "-z", "-1"], "-o 9E"),
    (["-d", "1/15/2027", "-a", "33", "-o", "6", "-z", "-2"], None),
    (["-d", "1/15/2027", "-a", "33", "-o", "9", "-z", "-2"], "-o 9E"),
    # Attu, a day from its meridian, 10.4 from Adak, which keeps the zone
    (["-d", "1/15/2027", "-a", "52.90", "-o", "-172.90", "-z", "10"], None),
    # linked names, judged against their zones' places, and one that
    # zone.tab places itself (Berlin's, 25.7 degrees of latitude from it,
    # would not tell the south written for north)
    (["-a", "34.6", "-o", "58.38", "-z", "America/Buenos_Aires"], "-a 34.6S"),
    (["-a", "-35.28", "-o", "149.13", "-z", "Australia/Canberra"], "-o 149.13E"),
    (["-a", "35.28", "-o", "-149.13", "-z", "Australia/Canberra"], "-a 35.28S"),
    (["-a", "22.57", "-o", "88.36", "-z", "Asia/Calcutta"], "-o 88.36E"),
    (["-a", "40.71", "-o", "-74.01", "-z", "US/Eastern"], "-o 74.01W"),
    (["-a", "50.45", "-o", "30.52", "-z", "Europe/Kiev"], "-o 30.52E"),
    (["-a", "-78.22", "-o", "-15.65", "-z", "Arctic/Longyearbyen"], "-a 78.22N"),
    (["-a", "78.22", "-o", "-15.65", "-z", "Arctic/Longyearbyen"], None),
]

# Hand-made rows at the edges of the rule: the words, whether a warning
# is due.  Zone 5 west against longitude 15 west is 4 hours exactly, and
# against 135 west too; zone 14 east against 120 west is 22 hours
# directly, 2 round the clock, and zone 12 west against 150 east so.
EDGES = [
    (["-a", "40", "-o", "15", "-z", "5"], False),
    (["-a", "40", "-o", "14.999", "-z", "5"], True),
    (["-a", "40", "-o", "135", "-z", "5"], False),
    (["-a", "40", "-o", "135.001", "-z", "5"], True),
    (["-a", "0", "-o", "120", "-z", "-14"], False),
    (["-a", "0", "-o", "119.999", "-z", "-14"], True),
    (["-a", "0", "-o", "-150", "-z", "12"], False),
    (["-a", "0", "-o", "-149.999", "-z", "12"], True),
    (["-a", "0", "-o", "120", "-z", "UTC+14"], False),
    (["-a", "0", "-o", "119.999", "-z", "UTC+14"], True),
    # fixes that %g would have written: 2:20 is 2.33333 hours
    (["-a", "10", "-o", "35W", "-z", "-2:20"], True),
    (["-a", "10", "-o", "35", "-z", "15:59"], True),
    (["-a", "19.076", "-o", "72.8777E", "-z", "5:30"], True),
    (["-a", "19.076", "-o", "72.8777", "-z", "UTC+5:30"], True),
    # degrees and minutes as maps write them: the fix quoted for a shell
    (["-a", "-33\u00b052'8\"", "-o", "151\u00b012'33\"", "-z", "Australia/Sydney"], True),
    (["-a", "33:52:08", "-o", "-151:12:33", "-z", "Australia/Sydney"], True),
    # a name that the tables do not place: its offset against the meridian
    (["-a", "40.7128", "-o", "-74.0060", "-z", "US/Eastern"], True),
    (["-a", "40.7128", "-o", "74.0060", "-z", "US/Eastern"], False),
    # the default place, Toronto, against a named zone's offset
    (["-z", "Europe/Paris"], True),
    (["-a", "48.8566", "-z", "Europe/Paris"], True),
    (["-a", "-33.8688", "-z", "Australia/Sydney"], True),
    (["-a", "33.8688", "-z", "Australia/Sydney"], True),
    (["-a", "33.8688S", "-z", "Australia/Sydney"], True),
    (["-a", "33.8688N", "-z", "Australia/Sydney"], True),
]


def signed(value):
    return "%.4f" % value


def lettered(value, positive, negative):
    return "%.4f%s" % (abs(value), positive if value >= 0 else negative)


def hours_word(west_minutes):
    """A zone in hours as dayarc reads it, minutes west."""
    sign = "-" if west_minutes < 0 else ""
    hours, minutes = divmod(abs(west_minutes), 60)
    return "%s%d" % (sign, hours) if minutes == 0 else "%s%d:%02d" % (sign, hours, minutes)


def west_minutes_of(zone, date=DATE):
    noon = datetime.datetime(*date, 12, tzinfo=zoneinfo.ZoneInfo(zone))
    return -round(noon.utcoffset().total_seconds() / 60)


def flat_degrees(lat_a, east_a, lat_b, east_b):
    """Degrees on a flat map between two places, the longitudes' difference
    counted round the circle."""
    d = abs(east_a - east_b) % 360.0
    return math.hypot(lat_a - lat_b, min(d, 360.0 - d))


class References:
    """The rows of zone1970.tab with each zone's offset on a date, and the
    rule of the far-zone warning for zones in hours."""

    def __init__(self):
        # zone1970.tab's places, and zone.tab's for the zones it names
        # beside them (Kinshasa's beside Lagos's)
        self.rows = table_places()
        named = {zone for _, _, zone in self.rows}
        self.rows += [row for row in zone_tab_places() if row[2] not in named]
        self.offsets = {}

    def nearest(self, lat, east, west, date):
        """The distance to the nearest reference place that keeps the zone
        (minutes west) on the date; infinity where none does."""
        if date not in self.offsets:
            later = (date[0] + (date[1] + 5) // 12, (date[1] + 5) % 12 + 1, date[2])
            self.offsets[date] = {
                z: {west_minutes_of(z, date), max(west_minutes_of(z, date),
                                                  west_minutes_of(z, later))}
                for _, _, z in self.rows}
        keep = self.offsets[date]
        return min((flat_degrees(lat, east, r_lat, r_east)
                    for r_lat, r_east, zone in self.rows if west in keep[zone]),
                   default=math.inf)

    def verdict(self, lat, lon_west, west, date=DATE, turnable=True):
        """Whether a zone in hours (minutes west) at a place (longitude
        west positive) is due a warning: True, False, or None where a
        distance lies within MARGIN of a bound."""
        hours, lon_hours = west / 60.0, lon_west / 15.0
        round_clock = (hours - lon_hours + 12.0) % 24.0 - 12.0
        if abs(round_clock) <= NEAR_MERIDIAN_HOURS and not turnable:
            return False
        same = self.nearest(lat, -lon_west, west, date)
        if abs(same - FAR_REFERENCE) < MARGIN:
            return None
        if far_in_hours(hours, lon_west):
            return same > FAR_REFERENCE
        if same <= FAR_REFERENCE:
            return False
        slips = []
        if turnable and abs(lon_west) > GREENWICH_SLIP:
            slips.append((self.nearest(lat, lon_west, west, date), -lon_west, west))
        if west != 0:
            slips.append((self.nearest(lat, -lon_west, -west, date), lon_west, -west))
        if turnable and west != 0 and lon_west != 0:
            slips.append((self.nearest(lat, lon_west, -west, date), -lon_west, -west))
        due = False
        for distance, lon, zone in slips:
            bound = min(NEAR_REFERENCE, NEARER_SHARE * same)
            if far_in_hours(zone / 60.0, lon):
                continue
            if abs(distance - bound) < MARGIN:
                return None
            due |= distance <= bound
        return due


def far_in_hours(zone_west_hours, lon_west):
    direct = zone_west_hours - lon_west / 15.0
    round_clock = (direct + 12.0) % 24.0 - 12.0
    return abs(direct) > FAR_HOURS and abs(round_clock) > FAR_ROUND_HOURS


def meridian_move(lon_east):
    """Degrees by which turning the longitude's sign moves its meridian."""
    return min(2 * abs(lon_east), 360 - 2 * abs(lon_east))


def midnight_warning(line):
    """Whether a line tells an event that belongs to the date across its
    midnight, which a place misread far from its zone may well have, or
    another event of the date (a sunset that ends a midnight sun), or why
    a polar date has no sunrise or sunset."""
    return line.endswith((", after midnight", ", before midnight")) or \
        re.match(r"dayarc: warning: \d+/\d+/\d+: the sun also ", line) is not None or \
        re.match(r"dayarc: \d+/\d+/\d+: the sun ", line) is not None


def read(got):
    """Whether a run was read: a report, or the early end of a date
    without both events."""
    return got.returncode == 0 or (got.returncode == 1 and
                                   got.stdout == "The object is circumpolar\n")


def replaced(words, fix):
    """The words with each option of the fix given its value there."""
    words = list(words)
    tokens = shlex.split(fix)
    for option, value in zip(tokens[::2], tokens[1::2]):
        if option in words:
            words[len(words) - 1 - words[::-1].index(option) + 1] = value
        else:
            words += [option, value]
    return words


class Checker:
    def __init__(self, binary):
        self.binary, self.failures, self.runs = binary, [], 0
        self.references = References()

    def fail(self, words, why, got=None):
        text = "%s: %s" % (" ".join(shlex.quote(w) for w in words), why)
        if got is not None:
            text += "\n    " + got.stderr.strip().replace("\n", "\n    ")
        self.failures.append(text)

    def run(self, words, environment=None):
        self.runs += 1
        return dayarc_run.run(self.binary, ["-d", "%d/%d/%d" % (DATE[1], DATE[2], DATE[0])] +
                              words, "UTC0", environment=environment)

    def check(self, words, due, letters=(), named=False):
        """One run: due is True (a warning), False (none) or None (either);
        letters, the options written with a letter, never turned by a fix.
        Every fix of a warning is then run."""
        got = self.run(words)
        lines = [line for line in got.stderr.splitlines() if not midnight_warning(line)]
        found = [line for line in lines if line.startswith(WARNING)]
        if not read(got) or len(found) > 1 or len(lines) != len(found):
            self.fail(words, "not read, or more than one line", got)
            return
        if due is not None and bool(found) != due:
            self.fail(words, "a warning was due" if due else "no warning was due", got)
        if not found:
            return
        m = FIX.search(found[0])
        if m is None:
            if due:
                self.fail(words, "the warning names no fix", got)
            return
        for fix in m.group(1).split(" or "):
            options = shlex.split(fix)[::2]
            if any(o in letters for o in options):
                self.fail(words, "the fix turns a value written with a letter", got)
            if named and "-z" in options:
                self.fail(words, "a named zone's fix names a zone in hours", got)
            fixed = replaced(words, fix)
            again = self.run(fixed)
            if not read(again) or any(not midnight_warning(line)
                                      for line in again.stderr.splitlines()):
                self.fail(fixed, "the fix %r is not read without a word more" % fix, again)

    def place(self, lat, lon_east, zone):
        west = west_minutes_of(zone)
        hours = hours_word(west)
        right = ["-a", signed(lat), "-o", signed(-lon_east)]
        self.check(right + ["-z", zone], False, named=True)
        self.check(right + ["-z", hours], False)
        with_letters = ["-a", lettered(lat, "N", "S"), "-o", lettered(-lon_east, "W", "E")]
        self.check(with_letters + ["-z", zone], False, named=True)
        # the map's longitude
        mapped = ["-a", signed(lat), "-o", signed(lon_east)]
        move = meridian_move(lon_east)
        self.check(mapped + ["-z", zone], True if move > MOVE_DEGREES else None, named=True)
        self.check(mapped + ["-z", hours], self.references.verdict(lat, lon_east, west))
        # in winter and in summer, rightly, as maps write the longitude,
        # and with the zone's sign turned round
        for date in SEASONS:
            season = ["-d", "%d/%d/%d" % (date[1], date[2], date[0])]
            west = west_minutes_of(zone, date)
            self.check(season + right + ["-z", hours_word(west)], False)
            self.check(season + mapped + ["-z", hours_word(west)],
                       self.references.verdict(lat, lon_east, west, date))
            self.check(season + right + ["-z", hours_word(-west)],
                       self.references.verdict(lat, -lon_east, -west, date))
        # the map's longitude with a letter of the wrong side: never turned
        wrong = ["-a", signed(lat), "-o", lettered(lon_east, "W", "E")]
        self.check(wrong + ["-z", zone], None, letters=("-o",), named=True)
        self.check(wrong + ["-z", hours], None, letters=("-o",))
        # a southern latitude written positive
        if lat < 0:
            north = ["-a", signed(-lat), "-o", signed(-lon_east)]
            self.check(north + ["-z", zone], True if -lat > SOUTH_DEGREES else None,
                       named=True)
            self.check(["-a", lettered(-lat, "N", "S")] + north[2:] + ["-z", zone], None,
                       letters=("-a",), named=True)


def table_places(name="zone1970.tab"):
    """The rows of the zone database's zone1970.tab (or another table of
    its places): degrees north, east, the zone."""
    directory = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
    rows = []
    coordinate = re.compile(r"([+-])(\d{%d})(\d\d)(\d\d)?")
    with open(os.path.join(directory, name), encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            text = fields[1]
            values = []
            for width in (2, 3):
                m = re.compile(coordinate.pattern % width).match(text)
                sign, degrees, minutes, seconds = m.groups()
                value = int(degrees) + int(minutes) / 60 + int(seconds or 0) / 3600
                values.append(-value if sign == "-" else value)
                text = text[m.end():]
            rows.append((values[0], values[1], fields[2]))
    return rows


# Zone1970.tab's places within this many degrees of longitude of
# Greenwich or of the date line, where a slip of a sign moves the zone by
# little, on a winter's date and a summer's.
NEAR_LINE_DEGREES = 30.0
LINE_DATES = [(2027, 1, 15), (2027, 7, 15)]
# A slip: whether the longitude's sign and the zone's are turned round.
TURNS = [(False, False), (True, False), (False, True), (True, True)]


def near_line(lon_east):
    return abs(lon_east) <= NEAR_LINE_DEGREES or abs(lon_east) >= 180.0 - NEAR_LINE_DEGREES


def expected_fix(read_lon, read_zone, turn_lon, turn_zone):
    """The fix that gives back the place as it was meant: the longitude
    in the words' own digits with the other side's letter, the zone with
    its sign turned round."""
    fix = []
    if turn_lon:
        fix.append("-o %s%s" % (signed(abs(read_lon)), "E" if read_lon > 0 else "W"))
    if turn_zone:
        fix.append("-z " + hours_word(-read_zone))
    return " ".join(fix)


def check_near_lines(checker, rows, dates, tally, name="zone1970.tab"):
    """Each place of rows near Greenwich or the date line, written with
    signs (no letters) and its zone in hours on each date: rightly, which
    draws no warning (and which the rule itself must not warn), and with
    the longitude's sign, the zone's or both turned round, which draws a
    warning where the rule tells the slip, naming the fix that gives the
    place back where the slip is told by the reference places.  tally
    counts the cases: told, untold, right."""
    for lat, east, zone in rows:
        if not near_line(east):
            continue
        for date in dates:
            west = west_minutes_of(zone, date)
            lon = -east
            for turn_lon, turn_zone in TURNS:
                if (turn_zone and west == 0) or (turn_lon and lon == 0):
                    continue
                read_lon = -lon if turn_lon else lon
                read_zone = -west if turn_zone else west
                words = ["-d", "%d/%d/%d" % (date[1], date[2], date[0]), "-a", signed(lat),
                         "-o", signed(read_lon), "-z", hours_word(read_zone)]
                due = checker.references.verdict(lat, read_lon, read_zone, date)
                if not (turn_lon or turn_zone):
                    if due is not False:
                        checker.fail(words, "the rule would warn %s's place %s" % (name, zone))
                    checker.check(words, False)
                    tally["right"] += 1
                    continue
                tally["told" if due else "untold" if due is False else "edge"] += 1
                meridian = far_in_hours(read_zone / 60.0, read_lon)
                greenwich = turn_lon and not turn_zone and abs(lon) <= GREENWICH_SLIP
                if due and not meridian and not greenwich:
                    check_slip(checker, words, expected_fix(read_lon, read_zone, turn_lon,
                                                            turn_zone))
                else:
                    checker.check(words, due)


def zone_tab_places():
    """The rows of zone.tab, which names a place for each country's zone
    (Kinshasa, Luanda, Reykjavik, Longyearbyen beside the zones that
    zone1970.tab merges them into): degrees north, east, the zone."""
    return table_places("zone.tab")


def check_zone_tab(checker, dates):
    """Every place of zone.tab written rightly, with its zone in hours on
    each date: no warning."""
    for lat, east, zone in zone_tab_places():
        for date in dates:
            words = ["-d", "%d/%d/%d" % (date[1], date[2], date[0]), "-a", signed(lat),
                     "-o", signed(-east), "-z", hours_word(west_minutes_of(zone, date))]
            checker.check(words, False)


def check_slip(checker, words, fix, environment=None, first=True):
    """One run whose warning must name the fix first (or, not first, among
    its fixes), or no warning where fix is None.  A warning names every slip the places tell, nearest first
    (the fix that gives back a reference place itself lies 0 degrees from
    it); each fix it names is run in place of the words it replaces, and
    must be read and draw no warning."""
    got = checker.run(words, environment)
    lines = [line for line in got.stderr.splitlines() if not midnight_warning(line)]
    found = [FIX.search(line) for line in lines if line.startswith(WARNING)]
    named = [m.group(1).split(" or ") if m else [""] for m in found]
    if not read(got) or len(named) != (1 if fix else 0) or \
            (fix and (named[0][0] if first else fix if fix in named[0] else None) != fix):
        checker.fail(words, "the fix due first is %r" % fix, got)
        return
    for each in named[0] if named else []:
        fixed = replaced(words, each)
        again = checker.run(fixed, environment)
        if not read(again) or any(not midnight_warning(line)
                                  for line in again.stderr.splitlines()):
            checker.fail(fixed, "the fix %r is not read without a word more" % each, again)


# Slips whose fix is told beside a nearer one: Brest and Vigo in summer
# with the zone's sign turned lie 6.8 and 5.3 degrees from Paris and
# Madrid, and as maps write both signs 2.2 from Paris and 2.0 from
# Monaco, each of which keeps +02:00 then.
ALSO_TOLD = [
    (["-d", "7/15/2027", "-a", "48.39", "-o", "4.49", "-z", "2"], "-z -2"),
    (["-d", "7/15/2027", "-a", "42.24", "-o", "8.72", "-z", "2"], "-z -2"),
]


def check_slips(checker):
    for words, fix in SLIPS:
        check_slip(checker, words, fix)
    for words, fix in ALSO_TOLD:
        check_slip(checker, words, fix, first=False)


def check_links(checker):
    """A scratch zone database in which Australia/Canberra is Sydney's zone
    by a hard link, and in another by a line of tzdata.zi beside a copy:
    the link is judged against Sydney's place."""
    directory = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
    sydney = os.path.join(directory, "Australia", "Sydney")
    for kind in ("hard link", "tzdata.zi"):
        with tempfile.TemporaryDirectory() as scratch:
            os.mkdir(os.path.join(scratch, "Australia"))
            for table in ("zone1970.tab", "zone.tab"):
                with open(os.path.join(directory, table), "rb") as source, \
                        open(os.path.join(scratch, table), "wb") as copy:
                    copy.write(source.read())
            with open(sydney, "rb") as source:
                data = source.read()
            with open(os.path.join(scratch, "Australia", "Sydney"), "wb") as copy:
                copy.write(data)
            canberra = os.path.join(scratch, "Australia", "Canberra")
            if kind == "hard link":
                os.link(os.path.join(scratch, "Australia", "Sydney"), canberra)
            else:
                with open(canberra, "wb") as copy:
                    copy.write(data)
                with open(os.path.join(scratch, "tzdata.zi"), "w") as zi:
                    zi.write("# version\nL Australia/Sydney Australia/Canberra\n")
            words = ["-a", "35.28", "-o", "-149.13", "-z", "Australia/Canberra"]
            check_slip(checker, words, "-a 35.28S", {"TZDIR": scratch})
            check_slip(checker, ["-a", "-35.28"] + words[2:], None, {"TZDIR": scratch})


def check_fifo_table(checker):
    """A zone1970.tab that is a FIFO is never opened: a zone in hours far
    from its meridian is then judged by the meridian alone, and the run
    never waits on it (it runs under a time limit)."""
    with tempfile.TemporaryDirectory() as scratch:
        os.mkfifo(os.path.join(scratch, "zone1970.tab"))
        words = ["-d", "7/15/2027", "-a", "52.23", "-o", "21.01", "-z", "-2"]
        got = checker.run(words, {"TZDIR": scratch})
        if got.returncode != 0 or got.stderr != "":
            checker.fail(words, "TZDIR with a FIFO for zone1970.tab", got)


def check_fifo(checker):
    """A TZ that names a FIFO is universal time with a warning, and a run
    with -z in hours, -d and -t, or an iCalendar file, never waits on it."""
    with tempfile.TemporaryDirectory() as directory:
        fifo = os.path.join(directory, "fifo")
        os.mkfifo(fifo)
        assert stat.S_ISFIFO(os.stat(fifo).st_mode)
        for tz in (fifo, ":" + fifo):
            words = ["-d", "6/21/2027", "-t", "12:00:00", "-z", "5", "-p"]
            got = run(checker.binary, words, tz)
            want = run(checker.binary, words, "UTC0")
            if (got.stdout, got.stderr, got.returncode) != (want.stdout, "", 0):
                checker.fail(words, "TZ=%s: a zone in hours is not read as in UTC" % tz, got)
            got = run(checker.binary, ["-d", "6/21/2027"], tz)
            want = run(checker.binary, ["-d", "6/21/2027"], "UTC0")
            warning = ("dayarc: warning: TZ=%s names a FIFO, not a zone file: the system's "
                       "zone is taken as universal time\n" % tz +
                       dayarc_run.default_zone_warning(tz, (2027, 6, 21)))
            if (got.stdout, got.stderr, got.returncode) != (want.stdout, warning, 0):
                checker.fail(["-d", "6/21/2027"], "TZ=%s: not universal time" % tz, got)
            # The iCalendar file's moments in universal time, its stamp too,
            # never wait on it either; the stamp (the present) is left out.
            for zone in ("5", "Europe/Paris"):
                words = ["-d", "3/27/2027", "--days=3", "--format=ics", "-a", "48.85",
                         "-o", "2.35E", "-z", zone]
                got = run(checker.binary, words, tz)
                want = run(checker.binary, words, "UTC0")
                unstamped = [line for line in got.stdout.splitlines()
                             if not line.startswith("DTSTAMP:")]
                if (unstamped, got.returncode) != ([line for line in want.stdout.splitlines()
                                                    if not line.startswith("DTSTAMP:")], 0):
                    checker.fail(words, "TZ=%s: the iCalendar file is not as with UTC0" % tz,
                                 got)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    checker = Checker(sys.argv[1])
    for _, lat, lon_east, zone in CITIES:
        checker.place(lat, lon_east, zone)
    for lat, lon_east, zone in table_places():
        west = hours_word(west_minutes_of(zone))
        checker.check(["-a", signed(lat), "-o", signed(-lon_east), "-z", zone], False,
                      named=True)
        checker.check(["-a", signed(lat), "-o", signed(lon_east), "-z", zone],
                      True if meridian_move(lon_east) > MOVE_DEGREES else None, named=True)
        checker.check(["-a", signed(lat), "-o", signed(lon_east), "-z", west],
                      checker.references.verdict(lat, lon_east, west_minutes_of(zone)))
    tally = {"told": 0, "untold": 0, "right": 0, "edge": 0}
    check_near_lines(checker, table_places(), LINE_DATES, tally)
    print("near Greenwich and the date line: %(told)d slips told, %(untold)d that cannot be "
          "told, %(edge)d at an edge of the rule, %(right)d right places" % tally)
    check_zone_tab(checker, LINE_DATES)
    check_slips(checker)
    check_links(checker)
    check_fifo_table(checker)
    for words, due in EDGES:
        letters = tuple(o for o, v in zip(words[::2], words[1::2])
                        if v[-1:].upper() in "NSEW" and o in ("-a", "-o"))
        checker.check(words, due, letters=letters,
                      named="/" in words[words.index("-z") + 1])
    check_fifo(checker)
    for failure in checker.failures:
        print("FAILED: " + failure)
    failed = len(checker.failures)
    print("%d runs, %d failures" % (checker.runs, failed))
    print("%d passed, %d failed" % (checker.runs - failed, failed))
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
