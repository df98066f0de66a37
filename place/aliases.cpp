// SPDX-License-Identifier: MIT
// Names of places that people write and the gazetteer lacks, each with
// the place of the gazetteer it names.  The gazetteer holds GeoNames'
// English names; people also write a city's name in its own language
// (endonyms, in Latin letters as the city's own people write them), its
// former name, or a short form.  Each row is one of these, as atlases and
// the cities themselves give them.
#include "place/aliases.h"

const Alias aliases[] = {
	// Short forms in English.
	{"Frankfurt", "Frankfurt am Main", "DE", ""},
	{"New York City", "New York", "US", ""},
	{"NYC", "New York", "US", ""},
	{"Abu Dhabi", "Abu Dhabi Island and Internal Islands City", "AE", ""},
	{"Washington", "Washington D.C.", "US", ""},
	{"Macau", "Macao", "MO", ""},
	// Capitals called by their country's name.
	{"Mexico", "Mexico City", "MX", ""},
	{"Panama", "Panama City", "PA", ""},
	{"Guatemala", "Guatemala City", "GT", ""},
	{"Kuwait", "Kuwait City", "KW", ""},
	// Other romanizations, as the cities' own signs and maps write them.
	{"Mecca", "Makkah al Mukarramah", "SA", ""},
	{"Makkah", "Makkah al Mukarramah", "SA", ""},
	{"Madinah", "Medina", "SA", ""},
	{"Al Jubail", "Jubail", "SA", ""},
	{"Sana", "Sanaa", "YE", ""},
	{"Sana'a", "Sanaa", "YE", ""},
	{"Masqat", "Muscat", "OM", ""},
	{"Naypyidaw", "Nay Pyi Taw", "MM", ""},
	{"Sri Jayawardenapura Kotte", "Sri Jayewardenepura Kotte", "LK", ""},
	// Former names, as English wrote them before the cities were renamed
	// or their names romanized anew.
	{"Bombay", "Mumbai", "IN", ""},
	{"Calcutta", "Kolkata", "IN", ""},
	{"Madras", "Chennai", "IN", ""},
	{"Bangalore", "Bengaluru", "IN", ""},
	{"Poona", "Pune", "IN", ""},
	{"Peking", "Beijing", "CN", ""},
	{"Canton", "Guangzhou", "CN", ""},
	{"Saigon", "Ho Chi Minh City", "VN", ""},
	{"Rangoon", "Yangon", "MM", ""},
	{"Dacca", "Dhaka", "BD", ""},
	{"Kiev", "Kyiv", "UA", ""},
	{"Alma-Ata", "Almaty", "KZ", ""},
	{"Ulan Bator", "Ulaanbaatar", "MN", ""},
	{"Tiflis", "Tbilisi", "GE", ""},
	{"Constantinople", "Istanbul", "TR", ""},
	{"Leningrad", "Saint Petersburg", "RU", ""},
	// The capital's name again since 2022; the gazetteer has the name of
	// 2019 to 2022.
	{"Astana", "Nur-Sultan", "KZ", ""},
	// Names in the cities' own languages, in Latin letters.
	{"Wien", "Vienna", "AT", ""},
	{"Praha", "Prague", "CZ", ""},
	{"Warszawa", "Warsaw", "PL", ""},
	{"Roma", "Rome", "IT", ""},
	{"Milano", "Milan", "IT", ""},
	{"Napoli", "Naples", "IT", ""},
	{"Firenze", "Florence", "IT", ""},
	{"Venezia", "Venice", "IT", ""},
	{"Torino", "Turin", "IT", ""},
	{"Genova", "Genoa", "IT", ""},
	{"Lisboa", "Lisbon", "PT", ""},
	{"København", "Copenhagen", "DK", ""},
	{"München", "Munich", "DE", ""},
	{"Köln", "Cologne", "DE", ""},
	{"Nürnberg", "Nuremberg", "DE", ""},
	{"Hannover", "Hanover", "DE", ""},
	{"Athína", "Athens", "GR", ""},
	{"Moskva", "Moscow", "RU", ""},
	{"Sankt-Peterburg", "Saint Petersburg", "RU", ""},
	{"București", "Bucharest", "RO", ""},
	{"Bruxelles", "Brussels", "BE", ""},
	{"Brussel", "Brussels", "BE", ""},
	{"Antwerpen", "Antwerp", "BE", ""},
	{"Gent", "Ghent", "BE", ""},
	{"Den Haag", "The Hague", "NL", ""},
	{"'s-Gravenhage", "The Hague", "NL", ""},
	{"Beograd", "Belgrade", "RS", ""},
	{"Genève", "Geneva", "CH", ""},
	{"Göteborg", "Gothenburg", "SE", ""},
	{"Sevilla", "Seville", "ES", ""},
	{"Sofiya", "Sofia", "BG", ""},
	{"Lefkosia", "Nicosia", "CY", ""},
	{"Tiranë", "Tirana", "AL", ""},
	{"Hà Nội", "Hanoi", "VN", ""},
	{"Krung Thep", "Bangkok", "TH", ""},
	{"Dimashq", "Damascus", "SY", ""},
	{"Bayrūt", "Beirut", "LB", ""},
	{"Ar Riyāḑ", "Riyadh", "SA", ""},
	{"Toshkent", "Tashkent", "UZ", ""},
	{"Al Qāhirah", "Cairo", "EG", ""},
	{"Addis Abeba", "Addis Ababa", "ET", ""},
	{"Kaapstad", "Cape Town", "ZA", ""},
	{"Alger", "Algiers", "DZ", ""},
	{"Ciudad de México", "Mexico City", "MX", ""},
	{"Ciudad de Panamá", "Panama City", "PA", ""},
	{"Ciudad de Guatemala", "Guatemala City", "GT", ""},
	{"La Habana", "Havana", "CU", ""},
};
const int alias_count = (int)(sizeof aliases / sizeof aliases[0]);

// The places that the gazetteer lacks: two cities whose country is the
// city, of which it has no place at all.  Coordinates of each city's
// centre and its population by its last census, as atlases give them:
// Macao 22°12′N 113°33′E (2021: 683,218); Singapore 1°17′N 103°51′E
// (2020: 5,453,600 residents).
const Extra extras[] = {
	{"Macao", "", "Macao", "MO", "", "Asia/Macau", 22.2, 113.55, 683218},
	{"Singapore", "", "Singapore", "SG", "", "Asia/Singapore", 1.28333, 103.85, 5453600},
};
const int extra_count = (int)(sizeof extras / sizeof extras[0]);
